#pragma once

#include <QString>

struct sqlite3;

namespace tz::db {

// Holds SQLite's shared lock on a table file, so that the bytes read from it meanwhile are one
// committed state: no writer changes the file until it ends. Taking it plays back a hot journal left
// by a writer that died, and makes this process's own store commit its posted work and end its readers
// first. A file that SQLite cannot read is not locked. Another descriptor of the file must be closed
// only after the lock has ended: closing one drops every lock of the process on the file.
class SharedLock {
public:
    // tz::os::IoError naming the file when a writer keeps it longer than the wait.
    explicit SharedLock(const QString& hostPath);
    ~SharedLock();
    SharedLock(const SharedLock&) = delete;
    SharedLock& operator=(const SharedLock&) = delete;

    // Plays back a hot journal beside a table file, if there is one; an error is left to the next
    // reader of the file.
    static void rollBackHotJournal(const QString& hostPath);

private:
    sqlite3* m_db = nullptr;
};

} // namespace tz::db
