#include "platform/db/HostPath.h"

namespace tz::db {

QString hostPath(const QString& path) {
    return path;
}

} // namespace tz::db
