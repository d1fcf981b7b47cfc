/*
 * Looks up an alias by name and returns its PATH parameter exactly as stored; an unknown alias, or
 * one whose PATH is missing or empty, raises an EngineError with code ErrUnknownAlias.
 */
#include "platform/db/AliasFolder.h"

#include "platform/db/EngineConfig.h"
#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"

namespace tz::db {

QString aliasFolder(const QString& aliasName) {
    const auto alias = findAlias(aliasName);
    if (!alias)
        throw EngineError(ErrUnknownAlias, engineText(EngineText::UnknownAlias).arg(aliasName));
    const auto path = alias->param(QStringLiteral("PATH"));
    if (!path || path->isEmpty())
        throw EngineError(ErrUnknownAlias, engineText(EngineText::AliasWithoutPath).arg(aliasName));
    return *path;
}

} // namespace tz::db
