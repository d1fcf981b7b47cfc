/*
 * Makes file-system changes survive a power cut by following each step with fsync on the file or
 * on the folder that holds it. syncHost opens a path read-only, fsyncs and closes it, and raises
 * IoError naming the path the caller passes for display. putFileInPlace syncs the source, renames
 * it over the target and syncs the folders affected. createFolderPath makes the folders
 * parent-first and syncs each one into its parent.
 */
#include "platform/os/DurableFiles.h"

#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tz::os {

namespace {

void syncHost(const QString& hostPath, const QString& shownPath, int flags) {
    const int fd = ::open(QFile::encodeName(hostPath).constData(), flags | O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throwIoError(shownPath);
    const bool synced = ::fsync(fd) == 0;
    // errno is saved before close, which may change it, so the IoError reports why fsync failed.
    const int error = errno;
    ::close(fd);
    if (!synced) {
        errno = error;
        throwIoError(shownPath);
    }
}

QString hostFolderOf(const QString& hostPath) {
    return QFileInfo(hostPath).path();
}

} // namespace

void syncFolder(const QString& folderPath) {
    syncHost(resolveHostPath(folderPath), folderPath, O_DIRECTORY);
}

void syncFolderOf(const QString& path) {
    const QString folder = hostFolderOf(resolveHostPath(path));
    // Errors show the host folder, since only the host form of the parent is at hand here.
    syncHost(folder, folder, O_DIRECTORY);
}

void syncFile(const QString& path) {
    syncHost(resolveHostPath(path), path, 0);
}

// Every failure names the target: the source is the program's own temporary file.
void putFileInPlace(const QString& sourcePath, const QString& targetPath) {
    const QString source = resolveHostPath(sourcePath);
    const QString target = resolveHostPath(targetPath);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat info {};
    // A target whose owner-write bit is clear is refused; rename alone would replace it, because
    // rename needs rights on the folder, not the file.
    if (::lstat(targetName.constData(), &info) == 0 && !S_ISDIR(info.st_mode) &&
        (info.st_mode & S_IWUSR) == 0) {
        errno = EACCES;
        throwIoError(targetPath);
    }
    // The source is synced before the rename, so the target name never points at bytes not yet on
    // the disk.
    syncHost(source, targetPath, 0);
    if (::rename(QFile::encodeName(source).constData(), targetName.constData()) != 0)
        throwIoError(targetPath);
    syncHost(hostFolderOf(target), targetPath, O_DIRECTORY);
    // a move between folders also takes the name out of the source's folder
    if (hostFolderOf(source) != hostFolderOf(target))
        syncHost(hostFolderOf(source), targetPath, O_DIRECTORY);
}

void createFolderPath(const QString& folderPath) {
    const QString host = resolveHostPath(folderPath);
    if (QFileInfo(host).isDir())
        return;
    // The recursion ends at "/", whose parent path is itself.
    if (hostFolderOf(host) != host)
        createFolderPath(hostFolderOf(host));
    // EEXIST is accepted only when a folder stands there, for example one made at the same moment;
    // a file of that name fails.
    if (::mkdir(QFile::encodeName(host).constData(), 0777) != 0 &&
        (errno != EEXIST || !QFileInfo(host).isDir()))
        throwIoError(folderPath);
    syncHost(hostFolderOf(host), folderPath, O_DIRECTORY);
}

} // namespace tz::os
