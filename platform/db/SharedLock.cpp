/*
 * The lock is an SQLite connection of its own, opened read-write, that keeps a read transaction
 * open from the constructor until the destructor commits it. Before anything else, this process's
 * own store of the file commits its posted work and ends its readers. A file without the SQLite
 * header, or one SQLite cannot open, is left unlocked without an error. Of the failures to start
 * the read, only busy or locked is raised.
 */
#include "platform/db/SharedLock.h"

#include "platform/db/DurableCommits.h"
#include "platform/db/TableStore.h"
#include "platform/os/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>

namespace tz::db {

namespace {

constexpr int kBusyMs = 5000;

// The 16 compared bytes are the header text with its terminating zero.
bool isSqliteFile(const QString& hostPath) {
    QFile file(hostPath);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

} // namespace

SharedLock::SharedLock(const QString& hostPath) {
    // First, as the look at the file below closes a descriptor of it.
    if (auto own = TableStore::opened(hostPath)) {
        own->releaseReaders();
        own->commit();
    }
    if (!isSqliteFile(hostPath))
        return;
    const QByteArray name = QFile::encodeName(hostPath);
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_db, kBusyMs);
    // the open below may roll back a hot journal, and that rollback is a commit too
    sqlite3_exec(m_db, kDurableCommits, nullptr, nullptr, nullptr);
    // BEGIN alone takes no lock; the read of sqlite_master takes the shared lock, and the open
    // transaction keeps it.
    const int rc = sqlite3_exec(m_db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return;
    // The low byte is the primary result code, so extended busy and locked codes count too; any
    // other failure just leaves the file unlocked.
    const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
    sqlite3_close(m_db);
    m_db = nullptr;
    if (busy) {
        // The busy cause reaches tz::os::throwIoError as errno EBUSY, together with the host path.
        errno = EBUSY;
        tz::os::throwIoError(hostPath);
    }
}

SharedLock::~SharedLock() {
    if (m_db) {
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
}

void SharedLock::rollBackHotJournal(const QString& hostPath) {
    // Only a journal file beside the table calls for the work; taking the lock and dropping it at
    // once is what plays the journal back.
    if (!QFileInfo::exists(hostPath + QStringLiteral("-journal")))
        return;
    try {
        SharedLock lock(hostPath);
    } catch (const tz::os::IoError&) {
    }
}

} // namespace tz::db
