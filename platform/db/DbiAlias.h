#pragma once

#include <QByteArray>
#include <QString>

// The engine's alias calls. The engine keeps one configuration, engine.ini (see EngineConfig.h),
// so the calls take no configuration handle and no file name.
namespace tz::db {

using DBIResult = int;

inline constexpr DBIResult DbiResultOk = 0;
inline constexpr DBIResult DbiErrNotInitialized = 1;
inline constexpr DBIResult DbiErrInvalidAliasName = 2; // empty name
inline constexpr DBIResult DbiErrAliasExists = 3;
inline constexpr DBIResult DbiErrAliasNotFound = 4;
inline constexpr DBIResult DbiErrNotSupported = 5; // session-only aliases
inline constexpr DBIResult DbiErrConfigWrite = 6;

// Starts the engine with its defaults and opens its configuration.
DBIResult DbiInit();

// aliasName is ANSI text; it is looked up by its OEM form, as findAlias does.
DBIResult DbiDeleteAlias(const QString& aliasName);

// oemAliasName and oemDriverType are OEM text; params is stored exactly as given.
// An alias of that name is kept as it is and DbiErrAliasExists returned.
// Only persistent aliases are supported.
DBIResult DbiAddAlias(const QByteArray& oemAliasName, const QByteArray& oemDriverType, const QString& params,
                      bool persistent);

// Writes the configuration to engine.ini.
DBIResult DbiCfgSave();

// Writes what is pending and closes the configuration.
DBIResult DbiExit();

} // namespace tz::db
