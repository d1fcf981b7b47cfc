#pragma once

#include <QString>

namespace tz::db {

// The folder (as the alias configuration holds it, maybe a DOS path) that an alias names.
QString aliasFolder(const QString& aliasName);

} // namespace tz::db
