/*
 * Keeps the process-wide mapping of drive letters to host folders and labels. It is loaded from an
 * INI file in the config folder on first use, unless setDrives set one first. DriveMap stores
 * letters in lower case. driveFolder turns a missing mapping into DriveNotReadyError, and
 * driveListItems builds the texts that the drive lists show.
 */
#include "platform/os/Drives.h"

#include "platform/os/ConfigDir.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <optional>

namespace tz::os {

namespace {

// Empty until drives() loads it or setDrives assigns it. drives() returns a reference into this
// object, so a later setDrives changes what that reference shows.
std::optional<DriveMap>& processMap() {
    static std::optional<DriveMap> map;
    return map;
}

// Only "~" and "~/…" are expanded; a form such as "~ann/x" is kept as written.
QString expandHome(const QString& folder) {
    if (folder == QLatin1String("~"))
        return QDir::homePath();
    if (folder.startsWith(QLatin1String("~/")))
        return QDir::homePath() + folder.mid(1);
    return folder;
}

bool isDriveKey(const QString& key) {
    return key.size() == 1 && key.at(0).isLetter() && key.at(0).unicode() < 128;
}

} // namespace

void DriveMap::set(QChar letter, const QString& hostFolder) {
    if (hostFolder.isEmpty())
        m_folders.remove(letter.toLower());
    else
        m_folders[letter.toLower()] = QDir::cleanPath(hostFolder);
}

QString DriveMap::folder(QChar letter) const {
    return m_folders.value(letter.toLower());
}

void DriveMap::setLabel(QChar letter, const QString& label) {
    m_labels[letter.toLower()] = label;
}

DriveMap defaultDriveMap() {
    DriveMap map;
    map.set(QLatin1Char('c'), QDir::homePath());
    return map;
}

DriveMap loadDriveMap(const QString& iniPath) {
    if (!QFileInfo::exists(iniPath))
        return defaultDriveMap();
    QSettings ini(iniPath, QSettings::IniFormat);
    DriveMap map;
    ini.beginGroup(QStringLiteral("Drives"));
    for (const QString& key : ini.childKeys()) {
        const QString folder = ini.value(key).toString().trimmed();
        // Keys other than single ASCII letters, and blank values, are ignored.
        if (isDriveKey(key) && !folder.isEmpty())
            map.set(key.at(0), expandHome(folder));
    }
    ini.endGroup();
    // A file that maps no letter falls back to the default map, and its labels are not read.
    if (map.letters().isEmpty())
        return defaultDriveMap();
    ini.beginGroup(QStringLiteral("Labels"));
    for (const QString& key : ini.childKeys()) {
        // Labels are stored even for unmapped letters, but driveListItems shows only mapped ones.
        if (isDriveKey(key))
            map.setLabel(key.at(0), ini.value(key).toString());
    }
    return map;
}

const DriveMap& drives() {
    auto& map = processMap();
    if (!map)
        map = loadDriveMap(configDir() + QStringLiteral("/drives.ini"));
    return *map;
}

void setDrives(const DriveMap& map) {
    processMap() = map;
}

DriveKind driveKind(QChar letter) {
    const QChar lower = letter.toLower();
    return lower == QLatin1Char('a') || lower == QLatin1Char('b') ? DriveKind::Diskette : DriveKind::HardDisk;
}

QString driveFolder(QChar letter) {
    const QString folder = drives().folder(letter);
    if (folder.isEmpty())
        throw DriveNotReadyError(letter.toLower());
    return folder;
}

QStringList driveListItems() {
    // a and b are listed even when unmapped; the loop skips them, so a mapped a or b does not
    // appear twice.
    QStringList items{QStringLiteral("a:"), QStringLiteral("b:")};
    const DriveMap& map = drives();
    for (QChar letter : map.letters()) {
        if (driveKind(letter) == DriveKind::Diskette)
            continue;
        QString label = map.label(letter);
        // The file name of "/" is empty, so a drive mapped to the root gets no label.
        if (label.isEmpty())
            label = QFileInfo(map.folder(letter)).fileName();
        QString item = QString(letter) + QLatin1Char(':');
        if (!label.isEmpty())
            item += QStringLiteral(" [%1]").arg(label);
        items << item;
    }
    return items;
}

} // namespace tz::os
