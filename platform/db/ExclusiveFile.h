#pragma once

#include "platform/os/Files.h"

#include <QString>
#include <functional>
#include <memory>

struct sqlite3;

namespace tz::db {

class TableStore;

// The one way this process takes a table file to itself (to write another table's content into it or
// to put a new file in its place). While it lives:
// - this process's own store of the file has stepped aside (TableStore::stepAside): pending edits and
//   inserts of its cursors cancelled, posted work committed, readers ended, connection and locks gone;
// - the engine's lock on the file is held exclusively, so no cursor of any process opens it;
// - SQLite's exclusive lock is held, a hot journal of a writer that died having been rolled back,
//   unless SQLite cannot open the file at all (isTable() is then false).
// When another process holds either lock, the constructor raises the engine's "in use" error naming
// the file and the own store is back at once. At the end the own store reopens the file and its
// cursors read it afresh. No journal is left beside the file.
class ExclusiveFile {
public:
    explicit ExclusiveFile(const QString& hostPath);
    ~ExclusiveFile();
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    const QString& path() const { return m_path; }
    bool isTable() const { return m_db != nullptr; }

    using Progress = std::function<void(int pagesDone, int pagesTotal)>;
    // Writes every page of another table file into this one as one journaled transaction, seen by every
    // connection on the file, idle ones of other programs included; a failure leaves the old content.
    // tz::os::IoError naming this file's host path when SQLite fails.
    void copyFrom(const QString& sourceHostPath, const Progress& progress);
    // Puts a complete file in place of this one, durably; a journal beside the old one goes first.
    void replaceBy(const QString& newHostPath);
    // Puts a copy of this file that is on the disk already back in its place by rename alone, so that
    // a disk that refuses syncs may still take it; a journal beside the file goes first.
    void putBack(const QString& keptHostPath);
    // Writes this file's bytes as they stand into a new file, synced, read through the descriptor that
    // holds the locks (a descriptor opened and closed beside it would drop SQLite's). The copy comes back
    // open and held; a failure removes it and raises tz::os::IoError.
    tz::os::File saveCopy(const QString& copyHostPath) const;

private:
    void release() noexcept;
    [[noreturn]] void fail(sqlite3* db, int rc) const;

    QString m_path;
    std::shared_ptr<TableStore> m_own;
    int m_lockFd = -1;
    sqlite3* m_db = nullptr;
    bool m_locked = false; // SQLite's exclusive lock is ours
};

} // namespace tz::db
