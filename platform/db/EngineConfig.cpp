#include "platform/db/EngineConfig.h"

#include "platform/os/CodePage.h"
#include "platform/os/ConfigDir.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QScopeGuard>
#include <map>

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

// The changes not yet written, by OEM name; none: the alias is removed.
std::map<QByteArray, std::optional<EngineAlias>>& pendingChanges() {
    static std::map<QByteArray, std::optional<EngineAlias>> changes;
    return changes;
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

EngineConfig::EngineConfig()
    : m_settings(std::make_unique<QSettings>(engineConfigPath(), QSettings::IniFormat)) {}

bool EngineConfig::contains(const QByteArray& oemName) const {
    return alias(oemName).has_value();
}

std::optional<EngineAlias> EngineConfig::alias(const QByteArray& oemName) const {
    if (const auto change = pendingChanges().find(oemName); change != pendingChanges().end())
        return change->second;
    if (!m_settings->childGroups().contains(groupKey(oemName)))
        return std::nullopt;
    const QString group = groupKey(oemName) + u'/';
    return EngineAlias{m_settings->value(group + kTypeKey).toString(),
                       m_settings->value(group + kParamsKey).toString()};
}

void EngineConfig::write(const QByteArray& oemName, const EngineAlias& alias) {
    pendingChanges()[oemName] = alias;
}

void EngineConfig::remove(const QByteArray& oemName) {
    pendingChanges()[oemName] = std::nullopt;
}

// Writes the file as it is now with the pending changes beside it, in QSettings' own form. QSettings
// reports no failed write, so its draft is read back under another name (QSettings would answer from
// its cache for the same one) and counts only when it holds every value. The path of the whole draft,
// or none when the file cannot be read or the draft is not whole.
std::optional<QString> EngineConfig::writeDraft(const QString& draftPath) const {
    const QSettings current(engineConfigPath(), QSettings::IniFormat);
    if (current.status() != QSettings::NoError)
        return std::nullopt;
    QMap<QString, QVariant> values;
    for (const QString& key : current.allKeys())
        values.insert(key, current.value(key));
    for (const auto& [oemName, alias] : pendingChanges()) {
        const QString group = groupKey(oemName) + u'/';
        values.removeIf([&](const auto& entry) { return entry.key().startsWith(group); });
        if (!alias)
            continue;
        // The readable name only helps a person reading the file; lookups go by the group key.
        values.insert(group + kNameKey, os::fromOem(oemName));
        values.insert(group + kTypeKey, alias->driverType);
        values.insert(group + kParamsKey, alias->params);
    }
    const QString readPath = draftPath + QStringLiteral(".read");
    // QSettings writes no file at all for no values
    if (values.isEmpty()) {
        QFile empty(readPath);
        return empty.open(QIODevice::WriteOnly) ? std::optional(readPath) : std::nullopt;
    }
    {
        QSettings draft(draftPath, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            draft.setValue(value.key(), value.value());
        draft.sync();
        if (draft.status() != QSettings::NoError)
            return std::nullopt;
    }
    if (!QFile::rename(draftPath, readPath))
        return std::nullopt;
    const QSettings readBack(readPath, QSettings::IniFormat);
    if (readBack.status() != QSettings::NoError || readBack.allKeys().size() != values.size())
        return std::nullopt;
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        if (readBack.value(value.key()) != value.value())
            return std::nullopt;
    return readPath;
}

bool EngineConfig::sync() {
    if (pendingChanges().empty()) {
        m_settings->sync();
        return m_settings->status() == QSettings::NoError;
    }
    static int drafts = 0;
    const QString draftPath = QStringLiteral("%1.%2-%3.draft")
                                  .arg(engineConfigPath())
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(++drafts);
    const auto removeDraft = qScopeGuard([&] {
        QFile::remove(draftPath);
        QFile::remove(draftPath + QStringLiteral(".read"));
    });
    try {
        os::createFolderPath(os::configDir());
        {
            // the lock QSettings takes for its own writing of the file
            QLockFile lock(engineConfigPath() + QStringLiteral(".lock"));
            if (!lock.lock())
                return false;
            const std::optional<QString> draft = writeDraft(draftPath);
            if (!draft)
                return false;
            // synced before it takes the file's place
            os::putFileInPlace(*draft, engineConfigPath());
        }
        // the lock is gone from the folder for good
        os::syncFolder(os::configDir());
    } catch (const os::IoError&) {
        return false;
    }
    pendingChanges().clear();
    m_settings = std::make_unique<QSettings>(engineConfigPath(), QSettings::IniFormat);
    return true;
}

void EngineConfig::dropUnwritten() {
    pendingChanges().clear();
}

std::optional<EngineAlias> findAlias(const QString& aliasName) {
    return EngineConfig().alias(os::toOem(aliasName));
}

} // namespace tz::db
