#pragma once

#include <QString>

namespace tz::db {

// A DOS-style or host path turned into the host path of an existing file or folder where one matches.
QString hostPath(const QString& path);

} // namespace tz::db
