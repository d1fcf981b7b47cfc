#include "platform/db/AliasFolder.h"

#include "platform/db/EngineConfig.h"
#include "platform/db/Errors.h"

namespace tz::db {

QString aliasFolder(const QString& aliasName) {
    const auto alias = findAlias(aliasName);
    if (!alias)
        throw EngineError(ErrUnknownAlias, QStringLiteral("Unknown database alias: %1").arg(aliasName));
    const auto path = alias->param(QStringLiteral("PATH"));
    if (!path || path->isEmpty())
        throw EngineError(
            ErrUnknownAlias,
            QStringLiteral("The database alias names no folder (PATH).\nAlias: %1").arg(aliasName));
    return *path;
}

} // namespace tz::db
