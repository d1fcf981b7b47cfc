#include "platform/db/EngineConfig.h"

#include "platform/os/CodePage.h"
#include "platform/os/ConfigDir.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Errors.h"

namespace tz::db {
namespace {

const QString kNameKey = QStringLiteral("Name");
const QString kTypeKey = QStringLiteral("Type");
const QString kParamsKey = QStringLiteral("Params");

QString groupKey(const QByteArray& oemName) {
    return QString::fromLatin1(oemName.toHex());
}

bool isKeywordChar(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u' ' ||
           c == u'_';
}

// Length of the keyword at `from` when ':"' follows it, otherwise 0.
qsizetype keywordBefore(const QString& s, qsizetype from) {
    qsizetype end = from;
    while (end < s.size() && isKeywordChar(s[end]))
        ++end;
    if (end == from || !QStringView(s).sliced(end).startsWith(u":\""))
        return 0;
    return end - from;
}

// Position of the '"' that closes the value starting at `from`, or -1.
qsizetype valueEnd(const QString& s, qsizetype from) {
    for (qsizetype i = from; i < s.size(); ++i) {
        if (s[i] != u'"')
            continue;
        if (i + 1 == s.size() || (s[i + 1] == u';' && keywordBefore(s, i + 2) > 0))
            return i;
    }
    return -1;
}

} // namespace

std::optional<QString> EngineAlias::param(const QString& key) const {
    qsizetype pos = 0;
    while (pos < params.size()) {
        const qsizetype keyLength = keywordBefore(params, pos);
        if (keyLength == 0)
            return std::nullopt;
        const qsizetype valueStart = pos + keyLength + 2;
        const qsizetype end = valueEnd(params, valueStart);
        if (end < 0)
            return std::nullopt;
        if (QStringView(params).sliced(pos, keyLength) == key)
            return params.sliced(valueStart, end - valueStart);
        pos = end + 2;
    }
    return std::nullopt;
}

QString engineConfigPath() {
    return tz::os::configDir() + QStringLiteral("/engine.ini");
}

EngineConfig::EngineConfig() : m_settings(engineConfigPath(), QSettings::IniFormat) {}

bool EngineConfig::contains(const QByteArray& oemName) const {
    return m_settings.childGroups().contains(groupKey(oemName));
}

std::optional<EngineAlias> EngineConfig::alias(const QByteArray& oemName) const {
    if (!contains(oemName))
        return std::nullopt;
    const QString group = groupKey(oemName) + u'/';
    return EngineAlias{m_settings.value(group + kTypeKey).toString(),
                       m_settings.value(group + kParamsKey).toString()};
}

void EngineConfig::write(const QByteArray& oemName, const EngineAlias& alias) {
    m_settings.beginGroup(groupKey(oemName));
    // The readable name only helps a person reading the file; lookups go by the group key.
    m_settings.setValue(kNameKey, os::fromOem(oemName));
    m_settings.setValue(kTypeKey, alias.driverType);
    m_settings.setValue(kParamsKey, alias.params);
    m_settings.endGroup();
    m_changed = true;
}

void EngineConfig::remove(const QByteArray& oemName) {
    m_settings.remove(groupKey(oemName));
    m_changed = true;
}

bool EngineConfig::sync() {
    try {
        // QSettings would make the folder itself, without syncing it into its parent
        if (m_changed)
            os::createFolderPath(os::configDir());
        m_settings.sync();
        if (m_settings.status() != QSettings::NoError)
            return false;
        // the new file is synced before its rename, but the rename is the folder's
        if (m_changed)
            os::syncFolder(os::configDir());
        m_changed = false;
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

std::optional<EngineAlias> findAlias(const QString& aliasName) {
    return EngineConfig().alias(os::toOem(aliasName));
}

} // namespace tz::db
