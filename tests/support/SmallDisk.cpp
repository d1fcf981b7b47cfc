/*
 * Gives a test a size-limited tmpfs over a host folder. mount first moves the caller into its own
 * mount namespace, makes it private, and then mounts the tmpfs; the destructor detaches the tmpfs
 * only if mount got that far.
 */
#include "tests/support/SmallDisk.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

QString SmallDisk::mount(const QString& hostFolder, const QString& size) {
    // Private propagation keeps the tmpfs mounted below out of the host's mount table.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("no private mount namespace here: ") +
               QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray options = "size=" + size.toLatin1();
    if (::mount("tmpfs", QFile::encodeName(hostFolder).constData(), "tmpfs", 0, options.constData()) != 0)
        return QStringLiteral("mounting a tmpfs is not permitted here: ") +
               QString::fromLocal8Bit(std::strerror(errno));
    folder_ = hostFolder;
    return QString();
}

SmallDisk::~SmallDisk() {
    if (!folder_.isEmpty())
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}
