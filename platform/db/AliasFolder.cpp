#include "platform/db/AliasFolder.h"

#include "platform/db/Errors.h"

namespace tz::db {

QString aliasFolder(const QString& aliasName) {
    throw EngineError(ErrUnknownAlias, QStringLiteral("Unknown database alias: %1").arg(aliasName));
}

} // namespace tz::db
