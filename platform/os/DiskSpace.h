#pragma once

#include <QChar>
#include <QtGlobal>

namespace tz::os {

// Free space and total size in bytes of the file system that holds a drive's host folder;
// -1 when it cannot be read (unmapped drive, missing folder). The letter-less forms take the
// current drive.
qint64 diskFree(QChar letter);
qint64 diskSize(QChar letter);
qint64 diskFree();
qint64 diskSize();

// The program keeps sizes in 32-bit signed figures. Sizes above 2 GB are shown as the largest
// such figure (2147483647), so "is there room" tests still hold; -1 stays -1.
qint32 as32BitSize(qint64 bytes);

} // namespace tz::os
