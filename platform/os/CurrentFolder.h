#pragma once

#include <QString>

namespace tz::os {

// The process's current folder is the host's working directory; each drive also remembers the
// folder that was last current on it, as a DOS system does.

QString currentHostFolder();
// DOS form (toDosPath) of the current folder.
QString currentFolder();
// Makes a DOS-style (or host) path the current folder; IoError when the system refuses.
void setCurrentFolder(const QString& dosPath);

// The drive whose folder holds the current folder (longest match), otherwise c.
QChar currentDrive();

// A process started outside every mapped drive stands on the root of drive c, as one started from a
// desktop shortcut does; elsewhere, or when that root cannot be entered, the current folder stays.
void standOnAMappedDrive();

// Host folder current on a drive: the current folder for the current drive, otherwise the folder
// last current on that drive while it still exists, otherwise the drive's root.
// DriveNotReadyError for an unmapped drive.
QString driveCurrentHostFolder(QChar letter);
// The same in DOS form.
QString driveCurrentFolder(QChar letter);

} // namespace tz::os
