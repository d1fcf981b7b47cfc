/*
 * Opens, creates and deletes files and folders named by DOS paths. Each path goes through
 * resolveHostPath and QFile::encodeName before any POSIX call. A File owns one descriptor: the
 * factories open it, read and write retry over signals, and close() or the destructor let it go. A
 * move hands the descriptor over and leaves -1 behind, so only one object ever closes it. File
 * methods raise IoError, while the three free functions turn every IoError from path resolution
 * into false.
 */
#include "platform/os/Files.h"

#include "platform/os/DosPath.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Errors.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tz::os {

namespace {

QByteArray hostName(const QString& dosPath) {
    return QFile::encodeName(resolveHostPath(dosPath));
}

int openOrThrow(const QString& dosPath, int flags) {
    // O_CLOEXEC keeps the descriptor out of child processes; 0666 is further narrowed by the
    // process umask.
    const int fd = ::open(hostName(dosPath).constData(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        throwIoError(dosPath);
    return fd;
}

} // namespace

bool createFolder(const QString& dosPath) {
    try {
        // An existing folder makes mkdir fail, giving false, and the folder is synced only after a
        // successful creation.
        if (::mkdir(hostName(dosPath).constData(), 0777) != 0)
            return false;
    } catch (const IoError&) {
        return false;
    }
    syncFolderOf(dosPath);
    return true;
}

bool deleteFile(const QString& dosPath) {
    try {
        const QByteArray name = hostName(dosPath);
        struct stat info {};
        // lstat judges a symbolic link by itself, not its target; a missing owner write bit counts
        // as read-only.
        if (::lstat(name.constData(), &info) != 0 || S_ISDIR(info.st_mode) || (info.st_mode & S_IWUSR) == 0)
            return false;
        return ::unlink(name.constData()) == 0;
    } catch (const IoError&) {
        return false;
    }
}

bool deleteUnheldFile(const QString& dosPath) {
    try {
        const QByteArray name = hostName(dosPath);
        // O_NOFOLLOW makes a symbolic link fail to open, so it is never deleted here.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return false;
        // The non-blocking lock fails at once while another descriptor holds the createHeld lock;
        // unlink runs while this process holds it, and close releases it.
        const bool deleted = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.constData()) == 0;
        ::close(fd);
        return deleted;
    } catch (const IoError&) {
        return false;
    }
}

File File::openRead(const QString& dosPath) {
    return File(openOrThrow(dosPath, O_RDONLY), dosPath);
}

File File::create(const QString& dosPath) {
    return File(openOrThrow(dosPath, O_WRONLY | O_CREAT | O_TRUNC), dosPath);
}

File File::createHeld(const QString& dosPath) {
    // On a failed lock or truncate, the exception unwinds through this local File, whose
    // destructor closes the descriptor.
    File file(openOrThrow(dosPath, O_WRONLY | O_CREAT), dosPath);
    // emptied only once it is ours: another writer's file stays whole
    if (::flock(file.m_fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(file.m_fd, 0) != 0)
        throwIoError(dosPath);
    return file;
}

// The source is left at -1 so its destructor closes nothing.
File::File(File&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The self-check keeps the object from closing its own descriptor; the previously owned
        // descriptor is closed before the new one is taken.
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

File::~File() {
    release();
}

// Close errors are ignored here so the destructor never throws; close() is the way to see them.
void File::release() noexcept {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

qint64 File::size() const {
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        throwIoError(m_path);
    return info.st_size;
}

qint64 File::read(char* buffer, qint64 maxBytes) {
    for (;;) {
        // A read interrupted by a signal fails with EINTR and is simply retried.
        const ssize_t count = ::read(m_fd, buffer, static_cast<size_t>(maxBytes));
        if (count >= 0)
            return count;
        if (errno != EINTR)
            throwIoError(m_path);
    }
}

qint64 File::write(const char* buffer, qint64 bytes) {
    qint64 written = 0;
    while (written < bytes) {
        const ssize_t count = ::write(m_fd, buffer + written, static_cast<size_t>(bytes - written));
        if (count > 0) {
            written += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // After a partial success, a later failure returns the short count instead of throwing:
        // 4096 bytes asked, 1000 written, then ENOSPC, returns 1000.
        if (written > 0)
            break;
        // A write that returns 0 sets no errno, so ENOSPC is set to give the message a reason.
        if (count == 0)
            errno = ENOSPC;
        throwIoError(m_path);
    }
    return written;
}

void File::close() {
    // The descriptor is taken before closing, so even a failing close leaves nothing for the
    // destructor to close again.
    const int fd = std::exchange(m_fd, -1);
    if (fd >= 0 && ::close(fd) != 0)
        throwIoError(m_path);
}

} // namespace tz::os
