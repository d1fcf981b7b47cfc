#pragma once

#include "platform/db/EngineTexts.h"
#include "platform/db/FieldDef.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace tz::db {

class EngineError;
class Table;

// One open table file shared by every cursor on it in this process. Posts go into a transaction
// that the flush, the closing of a cursor or the return to the event loop commits.
class TableStore {
public:
    static std::shared_ptr<TableStore> acquire(const QString& path, bool exclusive);
    static void create(const QString& path, const FieldDefs& fields, const IndexDefs& indexes);
    static void pack(const QString& path);
    static void commitAll();
    // Receives what the commit at the next turn of the event loop could not do; the work stays
    // pending for the next flush or close. Without one the failure is only logged.
    static void setIdleFailureHandler(std::function<void(const std::exception&)> handler);
    // The store of this process on a file, if any.
    static std::shared_ptr<TableStore> opened(const QString& path);
    static EngineError inUse(const QString& path);

    ~TableStore();
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;

    const QString& path() const { return m_path; }
    sqlite3* db() const { return m_db; }
    const FieldDefs& fields() const { return m_fields; }
    int autoIncField() const { return m_autoInc; }
    const QString& quotedTable() const { return m_table; }
    const QString& columnList() const { return m_columns; }
    sqlite3_stmt* rowById() { return query(m_rowByIdSql); }
    sqlite3_stmt* insertRow() { return statement(m_insertSql); } // every field but the AutoInc, in order
    sqlite3_stmt* updateRow(const std::vector<bool>& fields);    // the fields marked, in order, then the id
    bool exclusive() const { return m_exclusive; }

    // key columns of a secondary index (case-insensitive name), of the primary order for an empty name
    std::optional<QStringList> indexColumns(const QString& indexName) const;
    // Gives the file an index of the engine's own on the column ("tz_" and its name) unless one of
    // its indexes starts with it already, so that a range of the column reads only its rows. Where
    // the file cannot take it (read-only, full, busy), the rows are found without it; while rows
    // posted here wait for their commit, it waits too. The failure is given back for a caller that
    // needs the index.
    std::optional<EngineError> ensureIndexOn(const QString& column);

    sqlite3_stmt*
    statement(const QString& sql);           // cached, reset before it is handed out; bind every parameter
    sqlite3_stmt* query(const QString& sql); // the same for a read, inside the read transaction
    void exec(const QString& sql);
    // Runs a bound change and returns the rows it changed; a failure names the file.
    int write(sqlite3_stmt* st, EngineText what);
    bool hasRow(qint64 rowId); // whether the file holds the row now
    void beginWrite();
    void commit(); // ends the read transaction too
    // Deletes every row and commits at once, with the work pending before it. The freed pages are
    // not wiped first, so the rows written next take them without journaling what they held.
    void removeAllRows();
    bool inTransaction() const { return m_inTransaction; }

    // Reads share one read transaction until the next turn of the event loop, a write or a commit, so
    // a row read costs a step through the file instead of a lock cycle. Holding it keeps SQLite's
    // shared lock: anything that needs the file to itself ends it first (commitAll does).
    void beginRead();
    void endRead();
    bool reading() const { return m_reading; }

    quint64 generation() const { return m_generation; }
    void changed() { ++m_generation; }

    // Statements that walk the rows in order for a cursor. An open reader holds SQLite's shared lock,
    // so every reader is reset at the next turn of the event loop; readerEpoch() then changes. Writes
    // of this connection may run under a reader: its user checks each row id it gets.
    sqlite3_stmt* openReader(const QString& sql);
    // whether SQLite sorts the rows of the statement before handing out the first
    bool sortsRows(const QString& sql);
    void closeReader(sqlite3_stmt* reader);
    void releaseReaders();
    quint64 readerEpoch() const { return m_readerEpoch; }
    quint64 connectionEpoch() const { return m_connectionEpoch; } // changes when the file is reopened
    // Changes whenever the connection may have let go of its lock on the file. Until then no other
    // program can have changed the file, so a row read in this epoch is still there.
    quint64 lockEpoch() const { return m_lockEpoch; }
    void checkExternalChange();

    // Cursors on this store, so that it can take them along when it steps aside.
    void attachCursor(Table* cursor) { m_cursors.append(cursor); }
    void detachCursor(Table* cursor) { m_cursors.removeOne(cursor); }
    // Lets go of the file for someone who replaces it (see ExclusiveFile): a pending edit or insert of
    // each cursor is cancelled, readers end, posted work is committed, the connection and the engine's
    // lock are closed. comeBack() opens the file again and makes every cursor read it afresh; a cursor
    // that cannot read it any more is closed.
    void stepAside();
    void comeBack();

    static void bind(sqlite3_stmt* st, int index, const Value& v, FieldType type);
    static Value column(sqlite3_stmt* st, int col, FieldType type);
    static QString quote(const QString& name);

private:
    TableStore(const QString& path, bool exclusive);
    void openFile();
    void closeFile();
    void loadSchema();
    std::optional<EngineError> makeOwnIndex(const QString& column);
    void check(int rc, EngineText what) const;

    QString m_path;
    bool m_exclusive;
    int m_lockFd = -1;
    sqlite3* m_db = nullptr;
    struct FileStamp {
        unsigned long long inode = 0, device = 0, size = 0, mtimeNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp currentStamp() const;
    FileStamp m_stamp;
    FieldDefs m_fields;
    int m_autoInc = -1;
    QString m_table, m_columns, m_rowByIdSql, m_rowExistsSql, m_insertSql;
    QHash<QByteArray, QString> m_updateSql;
    std::vector<bool> m_lastUpdateFields; // a walk changes the same fields row after row
    sqlite3_stmt* m_lastUpdate = nullptr;
    QStringList m_primary;
    QStringList m_indexedColumns; // checked by ensureIndexOn, in lower case
    QHash<QString, bool> m_sorts;
    QHash<QString, sqlite3_stmt*> m_statements;
    QList<sqlite3_stmt*> m_readers;
    quint64 m_readerEpoch = 1;
    quint64 m_connectionEpoch = 1;
    quint64 m_lockEpoch = 1;
    bool m_inTransaction = false;
    bool m_reading = false;
    quint64 m_generation = 1;
    QList<Table*> m_cursors;
    bool m_away = false;
};

} // namespace tz::db
