#include "platform/db/ExclusiveFile.h"

#include "platform/db/DurableCommits.h"
#include "platform/db/Errors.h"
#include "platform/db/SqliteCause.h"
#include "platform/db/TableStore.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Errors.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace tz::db {

namespace {

// How long a short transaction of another program may keep the file before it counts as held.
constexpr int kBusyMs = 500;
// Pages written between two progress reports: 256 kB of 4 kB pages.
constexpr int kPagesPerStep = 64;

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

int errnoFor(sqlite3* db, int rc, const QString& hostFile) {
    const int system = sqliteSystemError(db, rc, hostFile);
    return system ? system : EIO;
}

} // namespace

ExclusiveFile::ExclusiveFile(const QString& hostPath)
    : m_path(hostPath), m_own(TableStore::opened(hostPath)) {
    if (m_own)
        m_own->stepAside();
    try {
        m_lockFd = ::open(native(m_path).constData(), O_RDWR | O_CLOEXEC);
        if (m_lockFd < 0)
            throw tz::os::IoError(errno, m_path);
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0)
            throw TableStore::inUse(m_path);
        if (sqlite3_open_v2(native(m_path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_db, kBusyMs);
        // The exclusive locking mode keeps the lock from the empty transaction on until the connection
        // closes; taking it plays back a hot journal first.
        sqlite3_exec(m_db, "PRAGMA journal_mode=DELETE; PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr,
                     nullptr);
        sqlite3_exec(m_db, kDurableCommits, nullptr, nullptr, nullptr);
        const int rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            throw TableStore::inUse(m_path);
        if (rc != SQLITE_OK) { // not a database: only a new file can take its place
            sqlite3_close(m_db);
            m_db = nullptr;
        }
        m_locked = m_db != nullptr;
    } catch (...) {
        release();
        throw;
    }
}

ExclusiveFile::~ExclusiveFile() {
    release();
}

void ExclusiveFile::release() noexcept {
    if (m_db) {
        // Still under the exclusive lock: the journal that this locking mode keeps holds nothing now.
        // Without the lock the journal is another writer's.
        if (m_locked)
            ::unlink(native(m_path + QStringLiteral("-journal")).constData());
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
    if (m_own) {
        m_own->comeBack();
        m_own.reset();
    }
}

void ExclusiveFile::fail(sqlite3* db, int rc) const {
    errno = errnoFor(db, rc, m_path);
    tz::os::throwIoError(m_path);
}

void ExclusiveFile::copyFrom(const QString& sourceHostPath, const Progress& progress) {
    sqlite3* source = nullptr;
    // Read-write, so that a hot journal beside the source is rolled back before its pages are read.
    int rc = sqlite3_open_v2(native(sourceHostPath).constData(), &source, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(source);
        rc = sqlite3_open_v2(native(sourceHostPath).constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    }
    if (rc != SQLITE_OK) {
        const int code = errnoFor(source, rc, sourceHostPath);
        sqlite3_close(source);
        errno = code;
        tz::os::throwIoError(sourceHostPath);
    }
    sqlite3_busy_timeout(source, kBusyMs);
    sqlite3_exec(source, kDurableCommits, nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(m_db, "main", source, "main");
    if (!backup) {
        sqlite3_close(source);
        fail(m_db, sqlite3_errcode(m_db));
    }
    do {
        rc = sqlite3_backup_step(backup, kPagesPerStep);
        if (rc == SQLITE_OK || rc == SQLITE_DONE)
            progress(sqlite3_backup_pagecount(backup) - sqlite3_backup_remaining(backup),
                     sqlite3_backup_pagecount(backup));
    } while (rc == SQLITE_OK);
    sqlite3_backup_finish(backup);
    sqlite3_close(source);
    if (rc != SQLITE_DONE)
        fail(m_db, rc);
}

void ExclusiveFile::replaceBy(const QString& newHostPath) {
    ::unlink(native(m_path + QStringLiteral("-journal")).constData());
    tz::os::putFileInPlace(newHostPath, m_path);
    // The journal name now belongs to the new file: the old one's connection goes without touching it.
    sqlite3_close(m_db);
    m_db = nullptr;
}

void ExclusiveFile::putBack(const QString& keptHostPath) {
    ::unlink(native(m_path + QStringLiteral("-journal")).constData());
    if (::rename(native(keptHostPath).constData(), native(m_path).constData()) != 0)
        tz::os::throwIoError(m_path);
    sqlite3_close(m_db);
    m_db = nullptr;
}

tz::os::File ExclusiveFile::saveCopy(const QString& copyHostPath) const {
    std::optional<tz::os::File> copy(tz::os::File::createHeld(copyHostPath));
    try {
        char block[64 * 1024];
        for (off_t at = 0;;) {
            const ssize_t count = ::pread(m_lockFd, block, sizeof block, at);
            if (count < 0)
                tz::os::throwIoError(m_path);
            if (count == 0)
                break;
            if (copy->write(block, count) < count) {
                errno = ENOSPC;
                tz::os::throwIoError(copyHostPath);
            }
            at += count;
        }
        tz::os::syncFile(copyHostPath);
    } catch (...) {
        copy.reset();
        ::unlink(native(copyHostPath).constData());
        throw;
    }
    return std::move(*copy);
}

} // namespace tz::db
