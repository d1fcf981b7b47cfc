#include "platform/db/EngineConfig.h"

#include "platform/os/CodePage.h"

#include <QDir>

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
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/talerzan/engine.ini");
}

EngineConfig::EngineConfig() : settings_(engineConfigPath(), QSettings::IniFormat) {}

bool EngineConfig::contains(const QByteArray& oemName) const {
    return settings_.childGroups().contains(groupKey(oemName));
}

std::optional<EngineAlias> EngineConfig::alias(const QByteArray& oemName) const {
    if (!contains(oemName))
        return std::nullopt;
    const QString group = groupKey(oemName) + u'/';
    return EngineAlias{settings_.value(group + kTypeKey).toString(),
                       settings_.value(group + kParamsKey).toString()};
}

void EngineConfig::write(const QByteArray& oemName, const EngineAlias& alias) {
    settings_.beginGroup(groupKey(oemName));
    // The readable name only helps a person reading the file; lookups go by the group key.
    settings_.setValue(kNameKey, os::fromOem(oemName));
    settings_.setValue(kTypeKey, alias.driverType);
    settings_.setValue(kParamsKey, alias.params);
    settings_.endGroup();
}

void EngineConfig::remove(const QByteArray& oemName) {
    settings_.remove(groupKey(oemName));
}

bool EngineConfig::sync() {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

std::optional<EngineAlias> findAlias(const QString& aliasName) {
    return EngineConfig().alias(os::toOem(aliasName));
}

} // namespace tz::db
