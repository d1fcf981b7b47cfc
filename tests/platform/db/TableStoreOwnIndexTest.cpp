/*
 * Tests the index the engine builds by itself when the goods table is filtered by a range on Opis,
 * a field that no stored index starts with. Each test filters through OwnIndexFixture, whose range
 * runs from "b" to "d" on Opis, and then checks whether the file holds an index named tz_Opis. The
 * tests fix when that index may appear. It must not appear while a posted row waits for its
 * commit, while another connection holds a write lock, or on a disk too full for it. In every case
 * the file must still pass its integrity check.
 */
#include "TableFixture.h"
#include "platform/db/Errors.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/SmallDisk.h"

#include <QFile>
#include <sqlite3.h>

using namespace tz::db;

namespace {

// The goods table read through a range of Opis, which no index of the file starts with, so the
// engine keeps an index of its own for it.
class OwnIndexFixture : public TableFixture {
protected:
    void filterByDescription(Table& t) {
        // The record filter accepts every row, so only the range on Opis limits what the table
        // shows.
        t.setOnFilterRecord([](Table&, bool& accept) { accept = true; });
        t.setOnFilterRange([](Table&) { return FilterRange{"Opis", Value("b"), Value("d")}; });
        t.setFilterFields("Opis");
        t.setFiltered(true);
    }
    // Appends and posts one row with Symbol "x" and the given text as a memo in Opis. A text such
    // as "b1" or "c-posted" falls inside the filter range.
    void addDescription(Table& t, const QString& description) {
        t.append();
        t.setFieldValue("Symbol", "x");
        t.setFieldValue("Opis", Value::memo(description));
        t.post();
    }
    // One statement on the file through a connection of its own; the first column of its last row.
    QString raw(const char* sql) {
        // This is a connection separate from the table's cursor, so what it reads is what the file
        // holds.
        sqlite3* db = nullptr;
        sqlite3_open_v2(filePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* st = nullptr;
        // The result starts as "prepare failed" and is cleared only when the statement prepares. A
        // statement that yields no row therefore returns an empty string, while one that cannot be
        // prepared returns that text.
        QString result = "prepare failed";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            result.clear();
            // Each row overwrites the result, so only the first column of the last row is kept. An
            // INSERT, which returns no row, leaves it empty.
            while (sqlite3_step(st) == SQLITE_ROW)
                result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        // Finalize and close run on both paths; SQLite accepts a null statement in
        // sqlite3_finalize.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return result;
    }
    // Looks for tz_Opis in the index list that storedIndexes reads from the file, apart from any
    // cursor of this process.
    bool ownIndexStored() { return storedIndexes(filePath()).contains("tz_Opis"); }
    QStringList descriptionsOf(Table& t) {
        QStringList out;
        // Walks the filtered view from its first row, so only rows inside the range are collected.
        for (t.first(); !t.eof(); t.next())
            out << t.fieldValue("Opis").toString();
        return out;
    }
};

} // namespace

// The filtered read shows b1, yet after the flush the index is still absent, because that read
// came while the posted row waited for its commit. The refresh reads the range again, and only
// then is the index stored.
TEST_F(OwnIndexFixture, IsMadeAtTheFirstRangeReadAndNeverJoinsRowsWaitingForTheirCommit) {
    createGoods();
    auto t = openTable();
    addDescription(*t, "b1");
    filterByDescription(*t);
    EXPECT_EQ(descriptionsOf(*t), QStringList({"b1"}));
    t->flush();
    EXPECT_FALSE(ownIndexStored()) << "the posted row was still waiting for its commit";
    t->refresh();
    EXPECT_TRUE(ownIndexStored());
    EXPECT_EQ(checkIntegrity(filePath()), "ok");
}

// Another connection takes a write lock with BEGIN IMMEDIATE before the table opens. The filtered
// read must not wait on that lock and returns the table's no rows. After the rollback the index is
// still absent, and it is stored only when the table is closed and opened again.
TEST_F(OwnIndexFixture, WaitsForNoOtherProgramsLockAndIsMadeAtALaterOpen) {
    createGoods();
    sqlite3* other = nullptr;
    sqlite3_open_v2(filePath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto t = openTable();
    filterByDescription(*t);
    EXPECT_EQ(descriptionsOf(*t), QStringList());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(ownIndexStored());
    t->close();
    t->open();
    EXPECT_TRUE(ownIndexStored());
}

// Once tz_Opis is stored, it must be refused as the table's index name in any letter case, while a
// stored index such as SymbolInd is still accepted.
TEST_F(OwnIndexFixture, IsNoIndexNameOfTheTable) {
    createGoods();
    auto t = openTable();
    filterByDescription(*t);
    t->refresh();
    ASSERT_TRUE(ownIndexStored());
    EXPECT_THROW(t->setIndexName("tz_Opis"), EngineError);
    EXPECT_THROW(t->setIndexName("TZ_OPIS"), EngineError);
    EXPECT_NO_THROW(t->setIndexName("SymbolInd"));
}

// On a full disk the index cannot be made; the rows posted before stay, and nothing is told.
TEST_F(OwnIndexFixture, AFullDiskLosesNoPostedRowAndLeavesTheFileWhole) {
    // Mounts a 2m file system under the test folder. If the mount cannot be made, the test is
    // skipped with the reason mount returns.
    SmallDisk disk;
    if (const QString why = disk.mount(folder(), "2m"); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    createGoods();
    // Inserts 4000 rows whose Opis is "b" followed by a 150-digit zero-padded number. All of them
    // fall in the filter range, so an index over them needs far more room than one row. An empty
    // result means the statement ran.
    ASSERT_EQ(raw("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<4000) "
                  "INSERT INTO Towary(Symbol, Opis) SELECT 'x', 'b' || printf('%0150d', i) FROM n"),
              "");
    {
        QFile filler(filePath("wypelnienie.bin"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, '\0');
        // Writes zeroed 4096-byte blocks until a write or a flush falls short, that is until the
        // disk is full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // room for a row and its journal, none for an index of every row
        ASSERT_TRUE(filler.resize(filler.size() - 128 * 1024));
    }
    auto t = openTable();
    // "c-posted" begins with c, so it lies between b and d and joins the filtered rows.
    addDescription(*t, "c-posted");
    filterByDescription(*t);
    // 4001 is the 4000 inserted rows plus c-posted.
    EXPECT_EQ(t->recordCount(), 4001);
    // The flush must commit the posted row even on a nearly full disk, and the raw count then
    // finds it on disk.
    EXPECT_NO_THROW(t->flush());
    EXPECT_EQ(raw("SELECT count(*) FROM Towary WHERE Opis='c-posted'"), "1");
    EXPECT_NO_THROW(t->refresh()) << "the index does not fit; the rows are read without it";
    EXPECT_EQ(t->recordCount(), 4001);
    t->close();
    // After the close no index is left, and the file stays whole.
    EXPECT_FALSE(ownIndexStored());
    EXPECT_EQ(checkIntegrity(filePath()), "ok");
}
