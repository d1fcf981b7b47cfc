#pragma once

#include <QString>

class TOknoArchiwum;

// What one kind of block copy shows: the free-space caption in front of the kilobytes left on
// the drive being written, and the error of a write that moved fewer bytes than were read.
struct OpisKopii {
    QString PrzedWolnymMiejscem;
    QString BladZapisu;
};

// Copies one file in blocks of 1024 bytes into a folder under the same name, showing the
// progress in the window after every block. The new file is written under a temporary name
// beside the target and put in its place only once it is complete and on the disk, so the
// target always holds either its old bytes or the whole new file. Any failure removes the
// temporary file and passes the error on; a short write raises the kind's error text as a
// general error, not an I/O error. `moved` is the running byte count of the whole copy,
// `total` its size (the overall bar and the percent stay as they are while it is 0).
void kopiujPlikBlokami(TOknoArchiwum& window, const QString& sourceFolder, const QString& targetFolder,
                       const QString& name, qint64& moved, qint64 total, const OpisKopii& texts);
