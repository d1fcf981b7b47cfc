#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tz::os {

enum class DriveKind { Diskette, HardDisk };

// Drive letters (kept in lower case) mapped to host folders.
class DriveMap {
public:
    // An empty folder removes the letter.
    void set(QChar letter, const QString& hostFolder);
    // Empty when the letter is not mapped.
    QString folder(QChar letter) const;
    bool isMapped(QChar letter) const { return !folder(letter).isEmpty(); }
    QList<QChar> letters() const { return m_folders.keys(); }
    // Optional volume label shown in the drive lists; empty when none was given.
    void setLabel(QChar letter, const QString& label);
    QString label(QChar letter) const { return m_labels.value(letter.toLower()); }

private:
    QMap<QChar, QString> m_folders;
    QMap<QChar, QString> m_labels;
};

// Drive c is the home folder.
DriveMap defaultDriveMap();

// Reads group [Drives] (one key per letter, the value a host folder; a leading "~/" stands for
// the home folder) and the optional group [Labels] of an INI file. A missing file gives the
// default map; so does a file that maps no letter.
DriveMap loadDriveMap(const QString& iniPath);

// The process's map: loaded from configDir()/drives.ini on first use, or the one set last.
const DriveMap& drives();
void setDrives(const DriveMap& map);

// a and b are diskette drives, every other letter a hard disk.
DriveKind driveKind(QChar letter);

// Host folder of a mapped drive; DriveNotReadyError for an unmapped one.
QString driveFolder(QChar letter);

// The drive lists' items: a and b always (as "a:", "b:"), then every other mapped drive as
// letter, colon, blank and its label in brackets ("c: [ania]"). The label defaults to the name
// of the drive's host folder; a drive mapped to "/" has none and shows as "c:".
QStringList driveListItems();

} // namespace tz::os
