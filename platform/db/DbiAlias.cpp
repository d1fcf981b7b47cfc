/*
 * Implements the engine's alias calls over one process-wide EngineConfig held in an optional.
 * DbiInit creates it, and every other call returns ErrNotInitialized before that and after DbiExit
 * resets it. DbiAddAlias and DbiDeleteAlias sync first, so their existence check also sees what
 * other processes wrote, and then only queue the change; DbiCfgSave or DbiExit writes it to the
 * file.
 */
#include "platform/db/DbiAlias.h"

#include "platform/db/EngineConfig.h"
#include "platform/os/CodePage.h"

#include <optional>

namespace tz::db {
namespace {

// A function-local static, so the configuration is built on first use and shared by every call in
// the process.
std::optional<EngineConfig>& session() {
    static std::optional<EngineConfig> config;
    return config;
}

} // namespace

DBIResult DbiInit() {
    if (!session())
        session().emplace();
    return DBIERR_NONE;
}

DBIResult DbiDeleteAlias(const QString& aliasName) {
    auto& config = session();
    if (!config)
        return ErrNotInitialized;
    if (aliasName.isEmpty())
        return ErrInvalidAliasName;
    const QByteArray oemName = os::toOem(aliasName);
    config->sync();
    if (!config->contains(oemName))
        return ErrUnknownAlias;
    config->remove(oemName);
    return DBIERR_NONE;
}

DBIResult DbiAddAlias(const QByteArray& oemAliasName, const QByteArray& oemDriverType, const QString& params,
                      bool persistent) {
    auto& config = session();
    if (!config)
        return ErrNotInitialized;
    if (!persistent)
        return ErrNotSupported;
    if (oemAliasName.isEmpty())
        return ErrInvalidAliasName;
    config->sync();
    if (config->contains(oemAliasName))
        return ErrAliasExists;
    config->write(oemAliasName, EngineAlias{os::fromOem(oemDriverType), params});
    return DBIERR_NONE;
}

DBIResult DbiCfgSave() {
    auto& config = session();
    if (!config)
        return ErrNotInitialized;
    return config->sync() ? DBIERR_NONE : ErrConfigWrite;
}

DBIResult DbiExit() {
    auto& config = session();
    if (!config)
        return ErrNotInitialized;
    const bool written = config->sync();
    // The pending changes live in a static map outside this object, so after a failed write they
    // would otherwise still be there after the next DbiInit.
    config->dropUnwritten();
    config.reset();
    return written ? DBIERR_NONE : ErrConfigWrite;
}

} // namespace tz::db
