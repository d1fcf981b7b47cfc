/*
 * Reads the free and total bytes of a drive's host folder with statvfs, and narrows 64-bit sizes
 * to 32-bit figures.
 */
#include "platform/os/DiskSpace.h"

#include "platform/os/CurrentFolder.h"
#include "platform/os/Drives.h"

#include <QFile>
#include <limits>
#include <sys/statvfs.h>

namespace tz::os {

namespace {

enum class Figure { Free, Size };

// An unmapped letter gives an empty folder and so -1, without throwing. f_bavail counts the blocks
// open to ordinary users, and each block count is multiplied by the fragment size f_frsize.
qint64 statDrive(QChar letter, Figure figure) {
    const QString folder = drives().folder(letter);
    struct statvfs fs {};
    if (folder.isEmpty() || ::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return -1;
    const auto blocks = figure == Figure::Free ? fs.f_bavail : fs.f_blocks;
    return static_cast<qint64>(blocks) * static_cast<qint64>(fs.f_frsize);
}

} // namespace

qint64 diskFree(QChar letter) {
    return statDrive(letter, Figure::Free);
}

qint64 diskSize(QChar letter) {
    return statDrive(letter, Figure::Size);
}

qint64 diskFree() {
    return diskFree(currentDrive());
}

qint64 diskSize() {
    return diskSize(currentDrive());
}

qint32 as32BitSize(qint64 bytes) {
    constexpr qint64 largest = std::numeric_limits<qint32>::max();
    // Only values above the 32-bit maximum are clamped, so -1 passes through unchanged.
    return static_cast<qint32>(bytes > largest ? largest : bytes);
}

} // namespace tz::os
