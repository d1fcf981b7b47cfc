#pragma once

#include "platform/db/Errors.h"

#include <QByteArray>
#include <QString>

// The engine's alias calls. The engine keeps one configuration, engine.ini (see EngineConfig.h),
// so the calls take no configuration handle and no file name.
namespace tz::db {

// Starts the engine with its defaults and opens its configuration.
DBIResult DbiInit();

// aliasName is ANSI text; it is looked up by its OEM form, as findAlias does.
DBIResult DbiDeleteAlias(const QString& aliasName);

// oemAliasName and oemDriverType are OEM text; params is stored exactly as given.
// An alias of that name is kept as it is and ErrAliasExists returned.
// Only persistent aliases are supported.
DBIResult DbiAddAlias(const QByteArray& oemAliasName, const QByteArray& oemDriverType, const QString& params,
                      bool persistent);

// Writes the configuration to engine.ini.
DBIResult DbiCfgSave();

// Writes what is pending and closes the configuration.
DBIResult DbiExit();

} // namespace tz::db
