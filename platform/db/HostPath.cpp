/*
 * Resolves a path through the OS layer and turns any OS error into the engine's no-such-folder
 * error, which names the path as given and keeps the OS detail.
 */
#include "platform/db/HostPath.h"

#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"
#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"

namespace tz::db {

QString hostPath(const QString& path) {
    try {
        return tz::os::resolveHostPath(path);
    } catch (const tz::os::Error& e) {
        throw EngineError(ErrNoSuchFolder, engineText(EngineText::BadPath).arg(path), e.detail());
    }
}

} // namespace tz::db
