#pragma once

#include <QString>

// The program's purchase and supplier tables, created from its own layouts and filled with raw SQL.
namespace bench {

void createPurchases(const QString& path, int lines, int suppliers);
void createSuppliers(const QString& path, int suppliers);

} // namespace bench
