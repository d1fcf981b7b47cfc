#pragma once

#include "platform/os/Files.h"

#include <QString>

class ArchiveWindow;

// What one kind of block copy shows: the free-space caption in front of the kilobytes left on
// the drive being written, and the error of a write that moved fewer bytes than were read.
struct CopyTexts {
    QString freeSpacePrefix;
    QString shortWriteError;
};

// Copies one file in blocks of 1024 bytes into a folder under the same name, showing the
// progress in the window after every block. The new file is written under a temporary name
// beside the target, which its writer holds while it writes, and put in its place only once it
// is complete and on the disk, so the target always holds either its old bytes or the whole new
// file. A table file is read under SQLite's shared lock, so that it is one committed state. Any
// failure removes the temporary file and passes the error on, naming the target; a short write
// raises the kind's error text as a general error, not an I/O error. `moved` is the running byte
// count of the whole copy, `total` its size (the overall bar and the percent stay as they are
// while it is 0).
void copyFileInBlocks(ArchiveWindow& window, const QString& sourceFolder, const QString& targetFolder,
                      const QString& name, qint64& moved, qint64 total, const CopyTexts& texts);

// The same copy, left beside the target under besideName(name), synced, and held open for the
// caller, who puts it in place.
tz::os::File copyBeside(ArchiveWindow& window, const QString& sourceFolder, const QString& targetFolder,
                        const QString& name, qint64& moved, qint64 total, const CopyTexts& texts);

// The temporary name of a file being copied; a file of such a name is a working file.
QString besideName(const QString& name);

// Whether a name is the journal of a table or the temporary file of an unfinished copy: neither
// is ever counted, copied or restored.
bool isWorkingFile(const QString& name);

// Removes the temporary files that an interrupted copy or restore left in a folder, each only
// when no process is still writing it.
void removeAbandonedCopies(const QString& folder);
