#include "platform/db/DbiAlias.h"

#include "platform/db/EngineConfig.h"
#include "platform/os/CodePage.h"

#include <optional>

namespace tz::db {
namespace {

std::optional<EngineConfig>& session() {
    static std::optional<EngineConfig> config;
    return config;
}

} // namespace

DBIResult DbiInit() {
    if (!session())
        session().emplace();
    return DbiResultOk;
}

DBIResult DbiDeleteAlias(const QString& aliasName) {
    auto& config = session();
    if (!config)
        return DbiErrNotInitialized;
    if (aliasName.isEmpty())
        return DbiErrInvalidAliasName;
    const QByteArray oemName = os::toOem(aliasName);
    config->sync();
    if (!config->contains(oemName))
        return DbiErrAliasNotFound;
    config->remove(oemName);
    return DbiResultOk;
}

DBIResult DbiAddAlias(const QByteArray& oemAliasName, const QByteArray& oemDriverType, const QString& params,
                      bool persistent) {
    auto& config = session();
    if (!config)
        return DbiErrNotInitialized;
    if (!persistent)
        return DbiErrNotSupported;
    if (oemAliasName.isEmpty())
        return DbiErrInvalidAliasName;
    config->sync();
    if (config->contains(oemAliasName))
        return DbiErrAliasExists;
    config->write(oemAliasName, EngineAlias{os::fromOem(oemDriverType), params});
    return DbiResultOk;
}

DBIResult DbiCfgSave() {
    auto& config = session();
    if (!config)
        return DbiErrNotInitialized;
    return config->sync() ? DbiResultOk : DbiErrConfigWrite;
}

DBIResult DbiExit() {
    auto& config = session();
    if (!config)
        return DbiErrNotInitialized;
    const bool written = config->sync();
    config.reset();
    return written ? DbiResultOk : DbiErrConfigWrite;
}

} // namespace tz::db
