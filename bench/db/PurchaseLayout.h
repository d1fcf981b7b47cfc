#pragma once

#include "platform/db/FieldDef.h"

#include <QString>

// A purchase table shaped like the program's: 50 fields, supplier indexes, filled with raw SQL.
namespace bench {

tz::db::FieldDefs purchaseFields();
tz::db::IndexDefs purchaseIndexes();
void createPurchases(const QString& path, int lines, int suppliers);
void createSuppliers(const QString& path, int suppliers);

} // namespace bench
