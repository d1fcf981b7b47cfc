#include "platform/db/HostPath.h"

#include "platform/db/Errors.h"
#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"

namespace tz::db {

QString hostPath(const QString& path) {
    try {
        return tz::os::resolveHostPath(path);
    } catch (const tz::os::Error& e) {
        throw EngineError(ErrNoSuchFolder,
                          QStringLiteral("%1\nPath: %2").arg(QString::fromStdString(e.what()), path));
    }
}

} // namespace tz::db
