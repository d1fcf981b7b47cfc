// Side-by-side timings of the table engine against raw SQLite on the same files.
// Usage: bench_db [lines...]   (default 100000 1000000); files go to $BENCH_DIR or a temporary folder.
#include "BenchTables.h"
#include "platform/db/DataSource.h"
#include "platform/db/Dbi.h"
#include "platform/db/Table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

using namespace tz::db;
using Clock = std::chrono::steady_clock;

namespace {

// Lines are spread over this many suppliers by createPurchases; the linked test picks one of them
// by record number.
constexpr int suppliers = 200;

double seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes the values by copy and sorts them. It needs at least one value; with 200 samples it
// returns the upper of the two middle ones.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// FULL leaves the journal's deletion unsynced, so a cut can undo the commit; EXTRA syncs the folder
// after it, as the engine does.
enum class Sync { Full, Extra };

// Opened read-write without create, so the file must already exist. Both modes use a delete
// journal and differ only in the sync level.
sqlite3* rawOpen(const QString& path, Sync sync = Sync::Full) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db,
                 sync == Sync::Full ? "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL"
                                    : "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA",
                 nullptr, nullptr, nullptr);
    return db;
}

void rawExec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Returned in a unique_ptr so callers can reset it, closing the table before raw SQLite opens the
// same file.
std::unique_ptr<Table> openPurchases(const QString& folder) {
    auto t = std::make_unique<Table>();
    t->setDatabaseName(folder);
    t->setTableName("Towary.DB");
    t->open();
    return t;
}

// The ratio is engine time over raw time; the target is only printed, not checked.
void report(const char* what, double engine, double raw, double target) {
    std::printf("  %-44s engine %9.4f s  raw %9.4f s  ratio %5.2f  (target <= %.1f)\n", what, engine, raw,
                engine / raw, target);
}

// A write measured against both raw modes; the target holds against EXTRA, the same durability.
void reportWrite(const char* what, double engine, double rawFull, double rawExtra, double target) {
    std::printf("  %-44s engine %9.4f s  raw FULL %9.4f s  raw EXTRA %9.4f s  ratio to FULL %5.2f"
                "  to EXTRA %5.2f  (target <= %.1f)\n",
                what, engine, rawFull, rawExtra, engine / rawFull, engine / rawExtra, target);
}

// a. index, link to one supplier, filter one month through the callback
void openLinkedMonth(const QString& folder) {
    // The supplier table is the master. Its Numer is linked to the index NrDostawcyDataZakupuInd,
    // and record 17 is chosen before the purchases open, so the first row timing includes the
    // link.
    Table suppliersTable;
    suppliersTable.setDatabaseName(folder);
    suppliersTable.setTableName("Dostawcy.db");
    DataSource source;
    source.setDataSet(&suppliersTable);
    Table t;
    t.setDatabaseName(folder);
    t.setTableName("Towary.DB");
    t.setIndexName("NrDostawcyDataZakupuInd");
    t.setMasterFields("Numer");
    t.setMasterSource(&source);
    // Days count from 1 January 2025 as 45658, so these bounds are 1 and 28 February 2025.
    double from = 45658 + 31, to = 45658 + 58; // February 2025
    t.setOnFilterRecord([&](Table& table, bool& accept) {
        const Value day = table.fieldByName("DataZakupu").value();
        accept = Value::date(from) <= day && day <= Value::date(to);
    });
    t.setFiltered(true);
    int count = 0;
    const double firstRow = seconds([&] {
        suppliersTable.open();
        suppliersTable.setRecNo(17);
        t.open();
        count = t.recordCount();
        (void)t.fieldByName("Symbol").value();
    });
    std::printf("  a. open, index, link, month filter: first row %.4f s, %d lines\n", firstRow, count);
    // The filter reads both bounds by reference, so moving them 31 days later and refreshing
    // applies the new range without setting a new filter.
    from += 31;
    to += 31;
    const double refilter = seconds([&] { t.refresh(); });
    std::printf("     refilter of another month (linked):       %.4f s, %d lines\n", refilter,
                t.recordCount());
    // The master is closed before the next refresh, which is reported as a filter over every
    // supplier.
    suppliersTable.close();
    const double all = seconds([&] { t.refresh(); });
    std::printf("     refilter of a month over every supplier:  %.4f s, %d lines\n", all, t.recordCount());
    const double last = seconds([&] { t.last(); });
    std::printf("     jump to the last row:                     %.6f s\n", last);
}

// the grid's case: the whole table in an index order, then its last row
void openWholeView(const QString& folder) {
    Table t;
    t.setDatabaseName(folder);
    t.setTableName("Towary.DB");
    t.setIndexName("NrDostawcySymbolInd");
    // The timing includes reading a field on the last row, so the open and the jump are measured
    // through to data actually reached.
    const double open = seconds([&] {
        t.open();
        t.last();
        (void)t.fieldByName("Symbol").value();
    });
    std::printf("     open of all %d lines in index order, jump to the last: %.4f s\n", t.recordCount(),
                open);
}

// b. a walk reading every field of every row
void fullWalk(const QString& folder, const QString& path) {
    // Both sides add up every value: text adds its length, null adds 0, a logical value adds 0 or
    // 1, and anything else adds its number. Equal sums show that the engine and the raw walk read
    // the same data.
    auto t = openPurchases(folder);
    double checksum = 0;
    const double engine = seconds([&] {
        t->disableControls();
        for (t->first(); !t->eof(); t->next())
            for (int i = 0; i < t->fieldCount(); ++i) {
                const Value v = t->field(i).value();
                checksum += v.isText()                       ? v.toString().size()
                            : v.isNull()                     ? 0
                            : v.type() == ValueType::Logical ? (v.toBool() ? 1 : 0)
                                                             : v.toDouble();
            }
        t->enableControls();
    });
    // The table is closed before the raw walk opens the same file.
    t.reset();
    sqlite3* db = rawOpen(path);
    double rawSum = 0;
    const double raw = seconds([&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM Towary ORDER BY rowid", -1, &st, nullptr);
        const int cols = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < cols; ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_TEXT:
                    rawSum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                                sqlite3_column_bytes(st, i))
                                  .size();
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    rawSum += sqlite3_column_double(st, i);
                }
            }
        sqlite3_finalize(st);
    });
    sqlite3_close(db);
    report("b. full walk reading every field", engine, raw, 1.5);
    if (checksum != rawSum)
        std::printf("     (checksums differ: %f vs %f)\n", checksum, rawSum);
}

// Write steps run in rounds that alternate the engine and both raw modes, so that a change of the
// machine's load in the middle of the run falls on every side alike.
constexpr int kWriteRounds = 5;

// c. one line written by the cursor, posted and flushed, against the raw statement in a transaction
// of its own; the cursor stands on the first line of its view
void writeFlush(const QString& folder, const QString& path, const QString& index, const char* what,
                const char* rawSql, const std::function<void(Table&)>& write) {
    // Forty writes per round over five rounds give 200 samples on each side, the count in the
    // first label.
    constexpr int perRound = 40;
    std::vector<double> engine, rawFull, rawExtra;
    const auto rawWrites = [&](Sync sync, std::vector<double>& times) {
        sqlite3* db = rawOpen(path, sync);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, rawSql, -1, &st, nullptr);
        for (int i = 0; i < perRound; ++i)
            times.push_back(seconds([&] {
                // Each raw write is a transaction of its own, matching the engine's flush after
                // each single post.
                rawExec(db, "BEGIN IMMEDIATE");
                sqlite3_step(st);
                sqlite3_reset(st);
                rawExec(db, "COMMIT");
            }));
        sqlite3_finalize(st);
        sqlite3_close(db);
    };
    for (int round = 0; round < kWriteRounds; ++round) {
        // The table is reopened each round and closed again before the raw writes, so only one
        // side has the file open at a time.
        auto t = openPurchases(folder);
        t->setIndexName(index);
        for (int i = 0; i < perRound; ++i)
            engine.push_back(seconds([&] {
                write(*t);
                Check(DbiSaveChanges(t.get()));
            }));
        t.reset();
        rawWrites(Sync::Full, rawFull);
        rawWrites(Sync::Extra, rawExtra);
    }
    reportWrite(what, median(engine), median(rawFull), median(rawExtra), 1.5);
}

// Sets three fields and posts; the caller times the flush that follows.
void appendLine(Table& t) {
    t.append();
    t.fieldByName("Symbol").setValue("NOWY");
    t.fieldByName("NumerDostawcy").setValue(5);
    t.fieldByName("Ilosc").setValue(2.0);
    t.post();
}
constexpr const char* kRawAppend = "INSERT INTO Towary(Symbol, NumerDostawcy, Ilosc) VALUES('NOWY', 5, 2.0)";

// The line posted before was committed since: each post compares the line with the file first.
void editFirstLine(Table& t) {
    t.edit();
    t.fieldByName("WartoscNetto").setValue(t.fieldByName("WartoscNetto").value() + Value(1.0));
    t.post();
}
constexpr const char* kRawEdit = "UPDATE Towary SET WartoscNetto = WartoscNetto + 1 WHERE rowid = 1";

// d. a walk editing and posting 10,000 lines. Each pass writes values no pass wrote before: SQLite
// leaves a page that an update does not change clean, and a pass that changed nothing would be free.
void editWalk(const QString& folder, const QString& path) {
    // Each pass adds its own offset: the engine uses 3·round+1, raw FULL 3·round+2 and raw EXTRA
    // 3·round+3. Round 0 writes 1, 2 and 3, and round 4 writes 13, 14 and 15, so no two passes
    // repeat a value.
    std::vector<double> engine, rawFull, rawExtra;
    const auto rawEdits = [&](Sync sync, int offset) {
        sqlite3* db = rawOpen(path, sync);
        const double raw = seconds([&] {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "UPDATE Towary SET WartoscNetto = Ilosc * CenaNetto + ? WHERE rowid = ?",
                               -1, &st, nullptr);
            rawExec(db, "BEGIN IMMEDIATE");
            // The raw side updates rows 1 to 10,000 in one transaction. The engine walks its first
            // 10,000 lines and flushes once at the end.
            for (int id = 1; id <= 10000; ++id) {
                sqlite3_bind_int(st, 1, offset);
                sqlite3_bind_int(st, 2, id);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            rawExec(db, "COMMIT");
            sqlite3_finalize(st);
        });
        sqlite3_close(db);
        return raw;
    };
    for (int round = 0; round < kWriteRounds; ++round) {
        auto t = openPurchases(folder);
        engine.push_back(seconds([&] {
            t->disableControls();
            t->first();
            for (int n = 0; n < 10000 && !t->eof(); ++n) {
                t->edit();
                t->fieldByName("WartoscNetto")
                    .setValue(t->fieldByName("Ilosc").value() * t->fieldByName("CenaNetto").value() +
                              Value(double(3 * round + 1)));
                t->post();
                t->next();
            }
            t->enableControls();
            t->flush();
        }));
        t.reset();
        rawFull.push_back(rawEdits(Sync::Full, 3 * round + 2));
        rawExtra.push_back(rawEdits(Sync::Extra, 3 * round + 3));
    }
    reportWrite("d. edit and post 10,000 lines, flush", median(engine), median(rawFull), median(rawExtra),
                2.0);
}

// e. the pack after deleting half the lines, against VACUUM of an identical copy
void pack(const QString& folder, const QString& path) {
    // The half of the lines with an even rowid is deleted by raw SQLite first. The file is then
    // copied, so the engine packs the original while VACUUM runs on an identical copy.
    const QString copyFolder = QDir(folder).filePath("copy");
    QDir().mkpath(copyFolder);
    const QString copy = QDir(copyFolder).filePath("Towary.DB");
    // Removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(copy);
    for (const QString& p : {path}) {
        sqlite3* db = rawOpen(p);
        rawExec(db, "DELETE FROM Towary WHERE rowid % 2 = 0");
        sqlite3_close(db);
    }
    QFile::copy(path, copy);
    const double engine = seconds([&] {
        auto t = openPurchases(folder);
        hDBIDb handle = nullptr;
        // The database handle is taken from the open table and copied out before the table closes.
        // The restructure then runs on that copy, with the table no longer open.
        Check(DbiGetObjFromObj(t.get(), objDATABASE, handle));
        const DatabaseHandle dbHandle = *handle;
        t->close();
        CRTblDesc desc;
        // The descriptor is zeroed, so only the table name, its type and the pack flag are set.
        std::memset(&desc, 0, sizeof desc);
        std::strcpy(desc.szTblName, "Towary.DB");
        std::strcpy(desc.szTblType, "PARADOX");
        desc.bPack = true;
        Check(DbiDoRestructure(&dbHandle, 1, &desc, nullptr, nullptr, nullptr, false));
    });
    sqlite3* db = rawOpen(copy);
    const double raw = seconds([&] { rawExec(db, "VACUUM"); });
    sqlite3_close(db);
    report("e. pack after deleting half the lines", engine, raw, 1.5);
}

void run(int lines) {
    // Each size gets a fresh temporary folder, which QTemporaryDir removes when run returns.
    QTemporaryDir temp(qEnvironmentVariable("BENCH_DIR", QDir::tempPath()) + "/bench_db_XXXXXX");
    const QString folder = temp.path();
    const QString path = QDir(folder).filePath("Towary.DB");
    std::printf("%d purchase lines, 50 fields, %d suppliers\n", lines, suppliers);
    const double fill = seconds([&] {
        bench::createPurchases(path, lines, suppliers);
        bench::createSuppliers(QDir(folder).filePath("Dostawcy.db"), suppliers);
    });
    std::printf("  (file of %.0f MB filled in %.1f s)\n", QFileInfo(path).size() / 1e6, fill);
    // The order matters: the writes change the file that later steps read, and the pack, which
    // deletes half the lines, comes last.
    openLinkedMonth(folder);
    openWholeView(folder);
    fullWalk(folder, path);
    writeFlush(folder, path, QString(), "c. append, post, flush (median of 200)", kRawAppend, appendLine);
    writeFlush(folder, path, "SymbolInd", "   the same in the order of SymbolInd", kRawAppend, appendLine);
    writeFlush(folder, path, QString(), "   edit of the first line, post, flush", kRawEdit, editFirstLine);
    editWalk(folder, path);
    pack(folder, path);
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MB. It covers the whole
    // process, including any earlier sizes.
    std::printf("  f. peak resident memory so far: %.0f MB\n\n", usage.ru_maxrss / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    // With no arguments, the default sizes are 100,000 and 1,000,000 lines.
    if (sizes.empty())
        sizes = {100000, 1000000};
    for (int lines : sizes)
        run(lines);
    return 0;
}
