/*
 * Shares one SQLite connection per table file among the cursors that open it. acquire finds a
 * store by the file's canonical path in a registry of weak pointers, so a store lives while some
 * holder keeps its shared pointer, and a second open of the same file gets the same store. Each
 * store pairs its connection with a flock on a separate descriptor, which marks the file shared or
 * exclusive for other programs. Reads run inside a deferred transaction and posts inside an
 * immediate one; both start lazily and end through commitAll on the next turn of the Qt event
 * loop, or earlier through commit, releaseReaders or closeFile. loadSchema reads the field layout
 * and primary key from two side tables and builds the row, existence and insert statements. A
 * stamp of inode, device, size and modification time, taken at open and after each commit, lets
 * checkExternalChange notice when the file changed outside this connection.
 */
#include "platform/db/TableStore.h"

#include "platform/db/DurableCommits.h"
#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"
#include "platform/db/Table.h"
#include "platform/os/DurableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <cerrno>
#include <cmath>
#include <exception>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tz::db {

namespace {

// Given to sqlite3_busy_timeout at open, in milliseconds, and set again after makeOwnIndex has set
// the wait to zero.
constexpr int kBusyMs = 5000; // how long a statement waits for another program's lock

// A function-local static, so setIdleFailureHandler can replace it at any time; by default the
// failure's text goes to the Qt warning log. The idle timer's slot is its only caller here.
std::function<void(const std::exception&)>& idleFailureHandler() {
    static std::function<void(const std::exception&)> handler = [](const std::exception& error) {
        qWarning("%s", error.what());
    };
    return handler;
}

// Deleter for OneOffStatement; unique_ptr calls it only for a non-null statement.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
// A statement of one call, finalized when the call ends; empty when it could not be prepared.
using OneOffStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Unlike statement(), this throws nothing on failure and returns an empty pointer, so each caller
// decides whether the failure matters; the statement is not cached.
OneOffStatement prepareOneOff(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return OneOffStatement(st);
}

// A NULL column gives a null pointer, which becomes an empty string.
QString textColumn(sqlite3_stmt* st, int col) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)));
}

// Maps a canonical file path to the store opened on it. Entries are weak, so a store dies with its
// last holder. acquire overwrites an expired entry, and the destructor erases an entry only once
// it has expired.
QHash<QString, std::weak_ptr<TableStore>>& registry() {
    static QHash<QString, std::weak_ptr<TableStore>> stores;
    return stores;
}

// Unposted work and open readers never outlive the handler that made them: the next turn of the
// event loop commits and lets go of the file. The timer lives and dies with the application object.
void scheduleIdleWork() {
    // The QPointer turns null if the application object is destroyed, and a later call then builds
    // a new timer for the current application object.
    static QPointer<QTimer> timer;
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object no event loop runs, so nothing is scheduled, and transactions
    // stay open until an explicit commit or close.
    if (!app)
        return;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [] {
            // nothing may leave through the event loop: a failure here would end the process
            try {
                // commitAll goes on past a failing store and rethrows only the first failure, so
                // the handler sees at most one error per turn.
                TableStore::commitAll();
            } catch (const std::exception& error) {
                idleFailureHandler()(error);
            }
        });
    }
    // Every read and write started in one handler shares the one pending zero-interval timeout.
    if (!timer->isActive())
        timer->start();
}

// The name stored in tz_fields for each type. typeFromName reverses it, and both fall back to
// Alpha for a value or name they do not know, so an unknown stored type reads as text.
const char* typeName(FieldType t) {
    switch (t) {
    case FieldType::AutoInc:
        return "AutoInc";
    case FieldType::Integer:
        return "Integer";
    case FieldType::Alpha:
        return "Alpha";
    case FieldType::Number:
        return "Number";
    case FieldType::Date:
        return "Date";
    case FieldType::Logical:
        return "Logical";
    case FieldType::Memo:
        return "Memo";
    case FieldType::Timestamp:
        return "Timestamp";
    }
    return "Alpha";
}

FieldType typeFromName(const QString& name) {
    for (auto t : {FieldType::AutoInc, FieldType::Integer, FieldType::Alpha, FieldType::Number,
                   FieldType::Date, FieldType::Logical, FieldType::Memo, FieldType::Timestamp})
        if (name == QLatin1String(typeName(t)))
            return t;
    return FieldType::Alpha;
}

// Only the AutoInc field chosen as the numbering column becomes SQLite's rowid alias with
// AUTOINCREMENT; any other AutoInc field is a plain INTEGER. Alpha keeps its declared size, so
// size 20 gives VARCHAR(20), a length that SQLite does not enforce.
QString sqlType(const FieldDef& f, bool rowIdKey) {
    switch (f.type) {
    case FieldType::AutoInc:
        return rowIdKey ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : QStringLiteral("INTEGER");
    case FieldType::Integer:
    case FieldType::Logical:
        return QStringLiteral("INTEGER");
    case FieldType::Number:
    case FieldType::Date:
    case FieldType::Timestamp:
        return QStringLiteral("REAL");
    case FieldType::Alpha:
        return QStringLiteral("VARCHAR(%1)").arg(f.size);
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

// Both helpers only build the error, and the caller throws it; missingFile names the place and
// fileInUse names the path.
EngineError missingFile(const QString& path) {
    return EngineError(ErrNoSuchTable, engineText(EngineText::NoSuchTable).arg(enginePlace(path)));
}

EngineError fileInUse(const QString& path) {
    return EngineError(ErrFileLocked, engineText(EngineText::FileInUse).arg(enginePath(path)));
}

} // namespace

// Doubles each double quote and wraps the result in double quotes, so a"b becomes "a""b" and any
// field or table name can be used as an SQL identifier.
QString TableStore::quote(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Reuses an open store only when neither side wants exclusive use and the store has not stepped
// aside; otherwise the file counts as in use. Before a shared reuse it checks whether the file
// changed outside this connection, which may reopen the connection under the cursors already on
// it. A path that is not a regular file fails before the registry is consulted.
std::shared_ptr<TableStore> TableStore::acquire(const QString& path, bool exclusive) {
    const QFileInfo info(path);
    if (!info.isFile())
        throw missingFile(path);
    const QString key = info.canonicalFilePath();
    if (auto existing = registry().value(key).lock()) {
        if (exclusive || existing->exclusive() || existing->m_away)
            throw fileInUse(path);
        existing->checkExternalChange();
        return existing;
    }
    // The constructor opens the file, so a failure throws before the store enters the registry.
    std::shared_ptr<TableStore> store(new TableStore(key, exclusive));
    registry().insert(key, store);
    return store;
}

// Looks up an open store without opening one; the result is empty when none is open or its last
// holder has let it go.
std::shared_ptr<TableStore> TableStore::opened(const QString& path) {
    return registry().value(QFileInfo(path).canonicalFilePath()).lock();
}

EngineError TableStore::inUse(const QString& path) {
    return fileInUse(path);
}

// Lets go of the file while the cursors stay attached. Rows being edited or inserted are cancelled
// rather than posted; then reads end, pending writes commit, and both the connection and the flock
// close. While m_away is set, acquire refuses to reuse this store.
void TableStore::stepAside() {
    // Walks a copy, so a cursor that closes or detaches during cancel cannot disturb the loop.
    for (Table* cursor : QList<Table*>(m_cursors))
        if (cursor->state() == DataSetState::Edit || cursor->state() == DataSetState::Insert)
            cursor->cancel();
    releaseReaders();
    commit();
    closeFile();
    m_away = true;
}

// Reopens the file. If that fails, every cursor on the store closes. Otherwise each cursor
// refreshes after changed(), and only a cursor whose refresh fails is closed.
void TableStore::comeBack() {
    m_away = false;
    try {
        openFile();
    } catch (...) {
        for (Table* cursor : QList<Table*>(m_cursors))
            cursor->close();
        return;
    }
    changed();
    for (Table* cursor : QList<Table*>(m_cursors)) {
        try {
            cursor->refresh();
        } catch (...) {
            cursor->close();
        }
    }
}

TableStore::TableStore(const QString& path, bool exclusive) : m_path(path), m_exclusive(exclusive) {
    openFile();
}

// Commits pending work, then closes; the destructor swallows a failed commit so that it never
// throws. It erases the registry entry only if the entry has expired, since a new store for the
// same path may already have replaced it.
TableStore::~TableStore() {
    try {
        commit();
    } catch (...) {
        // a failed commit on destruction leaves the file as the journal restores it
    }
    closeFile();
    auto it = registry().find(m_path);
    if (it != registry().end() && it->expired())
        registry().erase(it);
}

// The flock comes first, so a file held elsewhere fails with fileInUse before SQLite touches it;
// the connection follows, and the schema and stamp are read last. A failure at any step after the
// descriptor opens leaves nothing open.
void TableStore::openFile() {
    const QByteArray native = QFile::encodeName(m_path);
    // A descriptor of its own, apart from SQLite's, used only to hold the flock.
    m_lockFd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (m_lockFd < 0)
        throw errno == ENOENT ? missingFile(m_path)
                              : systemFailure(ErrIo, EngineText::OpenFile, errno, m_path);
    // flock is independent of SQLite's own fcntl locks: it marks the file as used while a cursor is open
    if (::flock(m_lockFd, (m_exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
        throw fileInUse(m_path);
    }
    // NOMUTEX opens the connection without SQLite's per-connection mutex.
    const int rc =
        sqlite3_open_v2(native.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The failure is built before closeFile, which closes the connection and so loses its
        // message.
        const EngineError failure = sqliteFailure(ErrIo, EngineText::OpenTable, m_db, rc, m_path);
        closeFile();
        throw failure;
    }
    sqlite3_busy_timeout(m_db, kBusyMs);
    try {
        // create sets the same journal mode, so a new file and a reopened one use the same
        // rollback journal.
        exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        exec(QString::fromLatin1(kDurableCommits));
        exec(QStringLiteral("PRAGMA cache_size=-32768"));
        loadSchema();
        // This stamp is the baseline that checkExternalChange compares against.
        m_stamp = currentStamp();
    } catch (...) {
        closeFile();
        throw;
    }
}

// Finalizes every cached statement and reader before sqlite3_close, because SQLite does not close
// a connection that still has unfinalized statements. Raising the three epochs lets anything that
// recorded an earlier value see that its reader, connection or lock is gone.
void TableStore::closeFile() {
    for (sqlite3_stmt* st : std::as_const(m_statements))
        sqlite3_finalize(st);
    m_statements.clear();
    // m_lastUpdate was one of m_statements, which the loop above has already finalized.
    m_lastUpdate = nullptr;
    for (sqlite3_stmt* st : std::as_const(m_readers))
        sqlite3_finalize(st);
    m_readers.clear();
    ++m_readerEpoch;
    ++m_connectionEpoch;
    ++m_lockEpoch;
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
    m_inTransaction = false;
    m_reading = false;
    // only after SQLite has let go: closing another descriptor of the file drops its fcntl locks
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

// SQLITE_DONE and SQLITE_ROW count as success, so a step's result can be passed in directly.
void TableStore::check(int rc, EngineText what) const {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw sqliteFailure(ErrIo, what, m_db, rc, m_path);
}

void TableStore::exec(const QString& sql) {
    check(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), EngineText::TableWork);
}

// Steps a statement that yields no rows and returns how many rows it changed; on success the
// statement is reset for its next use. A busy result, meaning another program's lock outlasted
// kBusyMs, reports as a locked file instead of an I/O failure.
int TableStore::write(sqlite3_stmt* st, EngineText what) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(st);
        return sqlite3_changes(m_db);
    }
    // the message before the reset, which may clear it
    const EngineError failure =
        sqliteFailure(rc == SQLITE_BUSY ? ErrFileLocked : ErrIo, what, m_db, rc, m_path);
    sqlite3_reset(st);
    throw failure;
}

// Checks whether a row with this id still exists; the check runs inside the current read or write
// transaction and starts a read if neither is open.
bool TableStore::hasRow(qint64 rowId) {
    sqlite3_stmt* st = query(m_rowExistsSql);
    sqlite3_bind_int64(st, 1, rowId);
    const int rc = sqlite3_step(st);
    check(rc, EngineText::ReadTable); // a statement that failed holds no lock: handed out again, it is reset
    sqlite3_reset(st);
    return rc == SQLITE_ROW;
}

// Caches prepared statements by their SQL text. They are prepared as persistent because they live
// until closeFile. A cached statement is reset before it is handed out, so an earlier caller that
// stopped mid-step does not leave it holding rows.
sqlite3_stmt* TableStore::statement(const QString& sql) {
    auto it = m_statements.find(sql);
    if (it != m_statements.end()) {
        sqlite3_reset(*it);
        return *it;
    }
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v3(m_db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr),
          EngineText::TableWork);
    m_statements.insert(sql, st);
    return st;
}

// Starts the read transaction before handing out the statement, so its rows come from one snapshot
// until endRead.
sqlite3_stmt* TableStore::query(const QString& sql) {
    beginRead();
    return statement(sql);
}

// Reads the fields in pos order from tz_fields and the key from tz_primary. The data table is the
// first table that is neither of these nor sqlite_sequence; a file with no such table or with no
// fields is refused as no table. Every cache built on an earlier layout is dropped, since a
// reopened file may differ.
void TableStore::loadSchema() {
    m_fields.clear();
    m_autoInc = -1;
    sqlite3_stmt* st =
        statement(QStringLiteral("SELECT name, type, size, required FROM tz_fields ORDER BY pos"));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        FieldDef f;
        f.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        f.type = typeFromName(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        f.size = sqlite3_column_int(st, 2);
        f.required = sqlite3_column_int(st, 3) != 0;
        if (f.type == FieldType::AutoInc && m_autoInc < 0)
            m_autoInc = static_cast<int>(m_fields.size());
        m_fields.append(f);
    }
    check(rc, EngineText::ReadLayout);
    st = statement(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT IN "
                                  "('tz_fields','tz_primary','sqlite_sequence') LIMIT 1"));
    if (sqlite3_step(st) != SQLITE_ROW || m_fields.isEmpty())
        throw EngineError(ErrNoSuchTable, engineText(EngineText::NotATable).arg(enginePath(m_path)));
    m_table = quote(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    sqlite3_reset(st);
    QStringList cols;
    for (const FieldDef& f : std::as_const(m_fields))
        cols << quote(f.name);
    m_columns = cols.join(QLatin1Char(','));
    // rowid reaches a row by its id whatever the declared key is.
    m_rowByIdSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?1").arg(m_columns, m_table);
    m_rowExistsSql = QStringLiteral("SELECT 1 FROM %1 WHERE rowid=?1").arg(m_table);
    QStringList stored, marks;
    for (int i = 0; i < m_fields.size(); ++i)
        if (i != m_autoInc) {
            stored << quote(m_fields[i].name);
            // Only the first AutoInc field is left out of the insert, and parameters are numbered
            // among the stored columns only: fields Id (AutoInc), Name and Age give INSERT INTO
            // t("Name","Age") VALUES(?1,?2), so binding must skip that field too.
            marks << QStringLiteral("?%1").arg(stored.size());
        }
    m_insertSql = QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                      .arg(m_table, stored.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    m_updateSql.clear();
    m_primary.clear();
    m_indexedColumns.clear();
    m_sorts.clear();
    st = statement(QStringLiteral("SELECT field FROM tz_primary ORDER BY pos"));
    while (sqlite3_step(st) == SQLITE_ROW)
        m_primary << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_reset(st);
}

// Returns the columns of the named index, or of the primary key when the name is empty. The lookup
// ignores case. An index that is not found, that belongs to SQLite or this engine (tz_ prefix), or
// whose lookup cannot be prepared gives nullopt; if index_info cannot be prepared, the list is
// empty.
std::optional<QStringList> TableStore::indexColumns(const QString& indexName) const {
    if (indexName.isEmpty())
        return m_primary;
    const OneOffStatement find =
        prepareOneOff(m_db, "SELECT name FROM sqlite_master WHERE type='index' AND name=?1 COLLATE NOCASE");
    if (!find)
        return std::nullopt;
    const QByteArray wanted = indexName.toUtf8();
    sqlite3_bind_text(find.get(), 1, wanted.constData(), wanted.size(), SQLITE_TRANSIENT);
    QString stored;
    if (sqlite3_step(find.get()) == SQLITE_ROW)
        stored = textColumn(find.get(), 0);
    // the engine's own indexes and SQLite's are no indexes of the table's user
    if (stored.isEmpty() || stored.startsWith(QLatin1String("sqlite_")) ||
        stored.startsWith(QLatin1String("tz_"), Qt::CaseInsensitive))
        return std::nullopt;
    QStringList cols;
    if (const OneOffStatement info =
            prepareOneOff(m_db, QStringLiteral("PRAGMA index_info(%1)").arg(quote(stored)).toUtf8()))
        while (sqlite3_step(info.get()) == SQLITE_ROW)
            cols << textColumn(info.get(), 2);
    return cols;
}

// An existing index serves the column only if the column comes first in that index; the comparison
// ignores case.
std::optional<EngineError> TableStore::ensureIndexOn(const QString& column) {
    if (m_indexedColumns.contains(column.toLower()))
        return std::nullopt;
    // Never in the transaction of posted rows: on a full disk their commit would fail with the index,
    // and they would be lost. Asked again at a later read, once they are saved.
    if (m_inTransaction)
        return std::nullopt;
    // The column is marked before the work, so a column whose index cannot be made is not tried
    // again until loadSchema clears the set.
    m_indexedColumns << column.toLower();
    bool covered = false;
    {
        const OneOffStatement indexes =
            prepareOneOff(m_db, QStringLiteral("PRAGMA index_list(%1)").arg(m_table).toUtf8());
        if (!indexes)
            return sqliteFailure(ErrIo, EngineText::ReadLayout, m_db, sqlite3_errcode(m_db), m_path);
        while (!covered && sqlite3_step(indexes.get()) == SQLITE_ROW) {
            const QString name = textColumn(indexes.get(), 1);
            const OneOffStatement info =
                prepareOneOff(m_db, QStringLiteral("PRAGMA index_info(%1)").arg(quote(name)).toUtf8());
            covered = info && sqlite3_step(info.get()) == SQLITE_ROW &&
                      column.compare(textColumn(info.get(), 2), Qt::CaseInsensitive) == 0;
        }
    }
    return covered ? std::nullopt : makeOwnIndex(column);
}

// Only a help for reading: whatever fails leaves the file as it was and is only given back, and
// another program's lock is not waited for. The rows are then found by reading the file through.
std::optional<EngineError> TableStore::makeOwnIndex(const QString& column) {
    // The stamp is compared before the index changes the file, so afterwards only our own change
    // is taken into m_stamp.
    bool unchangedElsewhere = false;
    try {
        unchangedElsewhere = currentStamp() == m_stamp;
    } catch (const EngineError& error) {
        return error;
    }
    // a change of the layout waits for no statement of this connection: the walks read on by row id
    releaseReaders();
    sqlite3_busy_timeout(m_db, 0);
    const QByteArray sql = QStringLiteral("BEGIN IMMEDIATE; CREATE INDEX IF NOT EXISTS %1 ON %2(%3); COMMIT")
                               .arg(quote(QStringLiteral("tz_") + column), m_table, quote(column))
                               .toUtf8();
    std::optional<EngineError> failure;
    // The three statements run as one script. If one fails after BEGIN, the transaction stays
    // open, which autocommit being off reveals, and the rollback ends it.
    if (const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        failure = sqliteFailure(ErrIo, EngineText::SaveTable, m_db, rc, m_path);
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_busy_timeout(m_db, kBusyMs);
    // An index can change which query plans sort, so the cached answers of sortsRows are dropped.
    m_sorts.clear();
    // our own change; one another program made before it is still to be seen at the next refresh
    if (unchangedElsewhere)
        try {
            m_stamp = currentStamp();
        } catch (const EngineError&) {
            // the file went away meanwhile: the next read of it tells
        }
    return failure;
}

// Returns the update statement for a set of changed fields. Flags {false,true,true} over fields A,
// B, C give the key "011" and UPDATE t SET "B"=?1,"C"=?2 WHERE rowid=?3. The last statement is
// kept at hand for consecutive posts of the same fields; any other comes through the SQL cache and
// the statement cache.
sqlite3_stmt* TableStore::updateRow(const std::vector<bool>& fields) {
    if (m_lastUpdate && fields == m_lastUpdateFields) {
        sqlite3_reset(m_lastUpdate);
        return m_lastUpdate;
    }
    QByteArray key(static_cast<int>(fields.size()), '0');
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i])
            key[static_cast<int>(i)] = '1';
    auto it = m_updateSql.find(key);
    if (it == m_updateSql.end()) {
        QStringList sets;
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i])
                sets << quote(m_fields[static_cast<int>(i)].name) +
                            QStringLiteral("=?%1").arg(sets.size() + 1);
        it = m_updateSql.insert(key, QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?%3")
                                         .arg(m_table, sets.join(QLatin1Char(',')))
                                         .arg(sets.size() + 1));
    }
    m_lastUpdateFields = fields;
    m_lastUpdate = statement(*it);
    return m_lastUpdate;
}

// Opens a deferred transaction that lasts across statements. Nothing happens inside a write
// transaction, during an open read, or without a connection. The idle timer ends the transaction
// on the next turn of the event loop.
void TableStore::beginRead() {
    if (m_inTransaction || m_reading || !m_db)
        return;
    exec(QStringLiteral("BEGIN"));
    m_reading = true;
    scheduleIdleWork();
}

void TableStore::endRead() {
    if (!m_reading)
        return;
    m_reading = false;
    // Rows read before this point were read under a lock that is now gone; the new epoch tells
    // them apart.
    ++m_lockEpoch;
    // a read transaction has nothing to save; open readers keep their rows until they are reset
    check(sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr), EngineText::ReadTable);
}

void TableStore::beginWrite() {
    if (m_inTransaction)
        return;
    // a write waits for other programs' readers and writers from a fresh start, not from a snapshot
    endRead();
    // IMMEDIATE takes the write lock at once, waiting up to kBusyMs, so a post fails at its start
    // and not at its commit.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_inTransaction = true;
    scheduleIdleWork();
}

// Ends any read, then commits the write transaction. It records the stamp of this change so that
// checkExternalChange does not take it for someone else's.
void TableStore::commit() {
    endRead();
    if (!m_inTransaction || !m_db)
        return;
    ++m_lockEpoch;
    if (sqlite3_get_autocommit(m_db)) {
        // a failed write (a full disk) made SQLite roll the transaction back; that write told its error
        m_inTransaction = false;
        m_stamp = currentStamp();
        return;
    }
    const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // still inside the transaction when the commit is only delayed by a reader; try again later
        if (sqlite3_get_autocommit(m_db))
            m_inTransaction = false;
        check(rc, EngineText::SaveTable);
    }
    m_inTransaction = false;
    m_stamp = currentStamp();
}

// Deletes every row inside a write transaction and commits it at once. secure_delete is read
// first, defaulting to 1 if it cannot be read, and is set to FAST for the delete; a guard then
// restores the old value even if the delete throws.
void TableStore::removeAllRows() {
    beginWrite();
    int wiping = 1;
    if (const OneOffStatement now = prepareOneOff(m_db, "PRAGMA secure_delete");
        now && sqlite3_step(now.get()) == SQLITE_ROW)
        wiping = sqlite3_column_int(now.get(), 0);
    {
        // the connection's own setting comes back whatever the delete does
        const auto restore = [this, wiping](void*) {
            sqlite3_exec(m_db, QByteArray("PRAGMA secure_delete=" + QByteArray::number(wiping)).constData(),
                         nullptr, nullptr, nullptr);
        };
        // A unique_ptr with the lambda as its deleter serves as a scope guard; the pointer only
        // has to be non-null.
        const std::unique_ptr<void, decltype(restore)> restored(this, restore);
        exec(QStringLiteral("PRAGMA secure_delete=FAST"));
        write(statement(QStringLiteral("DELETE FROM %1").arg(m_table)), EngineText::DeleteRow);
    }
    commit();
}

void TableStore::commitAll() {
    // one file that cannot be committed must not keep the others' work uncommitted
    std::exception_ptr firstFailure;
    for (const auto& weak : std::as_const(registry()))
        if (auto store = weak.lock()) {
            try {
                // Readers are reset first, so no statement still stepping keeps the read
                // transaction open.
                store->releaseReaders();
                store->commit();
            } catch (...) {
                if (!firstFailure)
                    firstFailure = std::current_exception();
            }
        }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

// Replaces the handler that receives a failure of the idle commit; the default only logs it.
void TableStore::setIdleFailureHandler(std::function<void(const std::exception&)> handler) {
    idleFailureHandler() = std::move(handler);
}

// A reader is an uncached statement that a cursor steps through over time. m_readers keeps it so
// that releaseReaders can reset it and closeFile can finalize it; closeReader ends it early.
sqlite3_stmt* TableStore::openReader(const QString& sql) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr), EngineText::TableWork);
    m_readers.append(st);
    beginRead();
    scheduleIdleWork();
    return st;
}

// Checks whether SQLite's plan for the query builds a temporary b-tree, that is, whether it orders
// or groups rows itself rather than reading them in an index's order; column 3 of EXPLAIN QUERY
// PLAN holds that detail. Answers are cached per SQL text until loadSchema or makeOwnIndex clears
// them, and a query that cannot be explained counts as not sorting.
bool TableStore::sortsRows(const QString& sql) {
    if (const auto it = m_sorts.constFind(sql); it != m_sorts.cend())
        return *it;
    sqlite3_stmt* plan = nullptr;
    const QByteArray explain = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
    bool sorts = false;
    if (sqlite3_prepare_v2(m_db, explain.constData(), -1, &plan, nullptr) == SQLITE_OK)
        while (!sorts && sqlite3_step(plan) == SQLITE_ROW)
            sorts = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)))
                        .contains(QLatin1String("TEMP B-TREE"));
    sqlite3_finalize(plan);
    m_sorts.insert(sql, sorts);
    return sorts;
}

// Finalizes only a reader this store still holds; one that closeFile already finalized is no
// longer listed and is left alone.
void TableStore::closeReader(sqlite3_stmt* reader) {
    if (m_readers.removeOne(reader))
        sqlite3_finalize(reader);
}

// Resets every reader so none keeps the read transaction, then ends that transaction. The readers
// stay prepared and start from their first row when stepped again.
void TableStore::releaseReaders() {
    for (sqlite3_stmt* st : std::as_const(m_readers))
        sqlite3_reset(st);
    ++m_readerEpoch;
    endRead();
}

// Identifies the file by inode, device, size and modification time in nanoseconds, and throws
// missingFile if the file is gone. A copy written over the file changes the inode or the time even
// when the size stays the same.
TableStore::FileStamp TableStore::currentStamp() const {
    struct stat st {};
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        throw missingFile(m_path);
    return FileStamp{static_cast<unsigned long long>(st.st_ino), static_cast<unsigned long long>(st.st_dev),
                     static_cast<unsigned long long>(st.st_size),
                     static_cast<unsigned long long>(st.st_mtim.tv_sec) * 1000000000ull +
                         static_cast<unsigned long long>(st.st_mtim.tv_nsec)};
}

void TableStore::checkExternalChange() {
    // Inside our own write transaction the file differs from the stamp because of our own writes,
    // and reopening would drop them, so no check is made.
    if (m_inTransaction)
        return;
    // Anything that touched the file since our last commit (another program, or a copy written over it,
    // which SQLite's change counter may not reveal) makes us read it afresh through a new connection.
    if (currentStamp() == m_stamp)
        return;
    closeFile();
    openFile();
    changed();
}

// Converts a value to its storage form. Date becomes a whole day number by floor, so 45000.75 is
// stored as 45000; Logical becomes 0 or 1. Text is bound as a TRANSIENT copy because the byte
// array dies at return. A null value binds NULL for every type.
void TableStore::bind(sqlite3_stmt* st, int index, const Value& v, FieldType type) {
    if (v.isNull()) {
        sqlite3_bind_null(st, index);
        return;
    }
    switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
        sqlite3_bind_int(st, index, v.toInt());
        return;
    case FieldType::Logical:
        sqlite3_bind_int(st, index, v.toBool() ? 1 : 0);
        return;
    case FieldType::Date:
        sqlite3_bind_double(st, index, std::floor(v.toDayNumber()));
        return;
    case FieldType::Number:
    case FieldType::Timestamp:
        sqlite3_bind_double(st, index, v.toDouble());
        return;
    case FieldType::Alpha:
    case FieldType::Memo: {
        const QByteArray text = v.toString().toUtf8();
        sqlite3_bind_text(st, index, text.constData(), text.size(), SQLITE_TRANSIENT);
        return;
    }
    }
}

// The reverse of bind. A NULL column reads as a null Value; Date and Timestamp both come back
// through Value::date, and Memo keeps its memo kind. The text length comes from
// sqlite3_column_bytes, so embedded zero bytes are kept.
Value TableStore::column(sqlite3_stmt* st, int col, FieldType type) {
    if (sqlite3_column_type(st, col) == SQLITE_NULL)
        return Value();
    switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
        return Value(sqlite3_column_int(st, col));
    case FieldType::Logical:
        return Value(sqlite3_column_int(st, col) != 0);
    case FieldType::Number:
        return Value(sqlite3_column_double(st, col));
    case FieldType::Date:
    case FieldType::Timestamp:
        return Value::date(sqlite3_column_double(st, col));
    case FieldType::Alpha:
    case FieldType::Memo: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        const QString s = QString::fromUtf8(text, sqlite3_column_bytes(st, col));
        return type == FieldType::Memo ? Value::memo(s) : Value(s);
    }
    }
    return Value();
}

// Builds the new file beside the target, at path plus ".creating", and renames it into place only
// once it is complete. Creation is refused while this process has the file open; the folder must
// exist and at least one field must be given.
void TableStore::create(const QString& path, const FieldDefs& fields, const IndexDefs& indexes) {
    if (auto existing = registry().value(QFileInfo(path).canonicalFilePath()).lock())
        throw fileInUse(path);
    const QFileInfo info(path);
    if (!info.dir().exists())
        throw EngineError(ErrNoSuchFolder,
                          engineText(EngineText::NoSuchFolder).arg(enginePlace(info.path())));
    if (fields.isEmpty())
        throw EngineError(ErrIo, engineText(EngineText::NoFields).arg(enginePath(path)));
    const QString tmp = path + QStringLiteral(".creating");
    QFile::remove(tmp);
    sqlite3* db = nullptr;
    const QByteArray native = QFile::encodeName(tmp);
    // After the open, each failure closes the half-made database and removes the temporary file.
    // The error is built first, while db still holds its message.
    auto fail = [&](int rc) {
        const EngineError failure = sqliteFailure(ErrIo, EngineText::CreateTable, db, rc, path);
        sqlite3_close(db);
        QFile::remove(tmp);
        return failure;
    };
    if (const int rc =
            sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK)
        throw fail(rc);
    if (const int rc = sqlite3_exec(db, kDurableCommits, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        throw fail(rc);
    QStringList primary;
    // If several indexes are marked primary, the last one wins.
    for (const IndexDef& ix : indexes)
        if (ix.primary)
            primary = ix.fields;
    // The key becomes SQLite's rowid only when it is a single AutoInc field, such as primary {Id}
    // with Id an AutoInc field. Any other key gets the unique tz_primary_key index below.
    const bool rowIdKey =
        primary.size() == 1 && std::any_of(fields.begin(), fields.end(), [&](const FieldDef& f) {
            return f.type == FieldType::AutoInc && f.name == primary.first();
        });
    bool autoIncDone = false;
    QStringList cols;
    for (const FieldDef& f : fields) {
        // the first AutoInc field numbers the rows whether or not it is declared as the key
        const bool key =
            f.type == FieldType::AutoInc && !autoIncDone && (rowIdKey ? f.name == primary.first() : true);
        autoIncDone = autoIncDone || key;
        cols << quote(f.name) + QLatin1Char(' ') + sqlType(f, key) +
                    (f.required ? QStringLiteral(" NOT NULL") : QString());
    }
    // The layout, the key and the data table are written in one transaction; on failure the
    // temporary file is removed.
    QString sql =
        QStringLiteral("PRAGMA journal_mode=DELETE; BEGIN;"
                       "CREATE TABLE tz_fields(pos INTEGER PRIMARY KEY, name TEXT, type TEXT, size INTEGER,"
                       " required INTEGER);"
                       "CREATE TABLE tz_primary(pos INTEGER PRIMARY KEY, field TEXT);");
    // The data table takes the file name without its last extension, so Orders.db gives "Orders".
    sql += QStringLiteral("CREATE TABLE %1(%2);")
               .arg(quote(info.completeBaseName()), cols.join(QLatin1Char(',')));
    int pos = 0;
    for (const FieldDef& f : fields) {
        QString name = f.name;
        // Single quotes are doubled because names go into SQL string literals.
        name.replace(QLatin1Char('\''), QLatin1String("''"));
        sql += QStringLiteral("INSERT INTO tz_fields VALUES(%1,'%2','%3',%4,%5);")
                   .arg(pos++)
                   .arg(name, QLatin1String(typeName(f.type)))
                   .arg(f.size)
                   .arg(f.required ? 1 : 0);
    }
    pos = 0;
    for (const QString& p : primary) {
        QString name = p;
        name.replace(QLatin1Char('\''), QLatin1String("''"));
        sql += QStringLiteral("INSERT INTO tz_primary VALUES(%1,'%2');").arg(pos++).arg(name);
    }
    if (!primary.isEmpty() && !rowIdKey) {
        QStringList q;
        for (const QString& p : primary)
            q << quote(p);
        sql += QStringLiteral("CREATE UNIQUE INDEX tz_primary_key ON %1(%2);")
                   .arg(quote(info.completeBaseName()), q.join(QLatin1Char(',')));
    }
    for (const IndexDef& ix : indexes) {
        if (ix.primary)
            continue;
        QStringList q;
        for (const QString& p : ix.fields)
            q << quote(p);
        sql += QStringLiteral("CREATE INDEX %1 ON %2(%3);")
                   .arg(quote(ix.name), quote(info.completeBaseName()), q.join(QLatin1Char(',')));
    }
    sql += QStringLiteral("COMMIT;");
    if (const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        throw fail(rc);
    sqlite3_close(db);
    // the new file replaces an old one only once it is complete, and never one another program holds
    const int old = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    // A flock refused on the old file means some other holder has it open. If the old file cannot
    // be opened, there is nothing to guard, and the rename decides.
    const bool held = old >= 0 && ::flock(old, LOCK_EX | LOCK_NB) != 0;
    const bool replaced = !held && ::rename(native.constData(), QFile::encodeName(path).constData()) == 0;
    // errno is saved at once, before close can change it.
    const int renameError = errno;
    if (old >= 0)
        ::close(old);
    if (!replaced) {
        QFile::remove(tmp);
        throw held ? fileInUse(path) : systemFailure(ErrIo, EngineText::CreateTable, renameError, path);
    }
    tz::os::syncFolderOf(path);
}

// Rebuilds the file with VACUUM under exclusive use, so it fails with fileInUse while any cursor
// here or elsewhere has the file open. The store is released when the function returns.
void TableStore::pack(const QString& path) {
    auto store = acquire(path, true);
    store->exec(QStringLiteral("VACUUM"));
}

} // namespace tz::db
