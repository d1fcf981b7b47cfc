#include "platform/db/SqliteCause.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>
#include <unistd.h>

namespace tz::db {

namespace {

int whyNotWritable(const QString& hostFile) {
    if (::access(QFile::encodeName(hostFile).constData(), W_OK) != 0 && (errno == EROFS || errno == EACCES))
        return errno;
    return EIO;
}

// The errno of the file's own last failed call, which later calls of the rollback leave alone, unlike
// the thread's errno that sqlite3_system_errno keeps.
int lastErrnoOfFile(sqlite3* db) {
    int code = 0;
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &code) != SQLITE_OK)
        return 0;
    return code;
}

} // namespace

int sqliteSystemError(sqlite3* db, int rc, const QString& hostFile) {
    switch (rc & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: {
        int system = lastErrnoOfFile(db);
        if (system == 0 && db)
            system = sqlite3_system_errno(db);
        if (system == 0)
            system = (rc & 0xff) == SQLITE_CANTOPEN ? ENOENT : EIO;
        // the thread's errno may be a later call's: a file that is there was not missing (its
        // journal failed to open on a failing disk)
        if (system == ENOENT && QFileInfo::exists(hostFile))
            return EIO;
        return system;
    }
    case SQLITE_FULL:
        return ENOSPC;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return EBUSY;
    case SQLITE_READONLY:
        return whyNotWritable(hostFile);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return EACCES;
    default:
        return 0;
    }
}

} // namespace tz::db
