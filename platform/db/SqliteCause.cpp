#include "platform/db/SqliteCause.h"

#include <QFile>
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

} // namespace

int sqliteSystemError(sqlite3* db, int rc, const QString& hostFile) {
    switch (rc & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        if (const int system = db ? sqlite3_system_errno(db) : 0)
            return system;
        return (rc & 0xff) == SQLITE_CANTOPEN ? ENOENT : EIO;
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
