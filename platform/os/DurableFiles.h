#pragma once

#include <QString>

// What the program puts on the disk itself is there after a power cut once these return: a file is
// written, synced, renamed into place and its folder synced; a folder made, and a removal that
// matters, count only once the folder holding them is synced. Every failure, a sync's included,
// raises IoError. Paths are DOS paths or host-absolute ones.
namespace tz::os {

// Waits until the names in a folder (files made, renamed or removed in it) are on the disk.
void syncFolder(const QString& folderPath);

// The same for the folder that holds a file or folder.
void syncFolderOf(const QString& path);

// Waits until a file's bytes are on the disk.
void syncFile(const QString& path);

// Puts a complete file in place of another in one step: the target keeps either its old bytes or
// the new ones, never a mix, and the new ones survive a cut once this returns. Both paths must lie
// on one file system (one folder is the usual case). A read-only target is refused.
void putFileInPlace(const QString& sourcePath, const QString& targetPath);

// Makes every missing folder of a path, each synced into its parent; nothing when it is there.
void createFolderPath(const QString& folderPath);

} // namespace tz::os
