/*
 * Tests ExclusiveFile, which takes a table file away from the engine's cursors for as long as it
 * is in scope. The first test shows three things. The process's own cursors drop unposted edits
 * and inserts. Plain SQLite readers find the file locked while it is held. Every cursor reads the
 * new content once copyFrom has replaced the file. The second test forks a child that holds the
 * file, through the engine or through an open SQLite write transaction, and expects the takeover
 * to throw ErrFileLocked naming the file. storedSymbols reads the file directly through SQLite, so
 * these checks do not pass through the engine.
 */
#include "TableFixture.h"
#include "platform/db/Errors.h"
#include "platform/db/ExclusiveFile.h"

#include <QFile>
#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tz::db;

namespace {

// Symbols of the table read through a plain SQLite connection, or the error it meets.
QStringList storedSymbols(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    QStringList symbols;
    // A prepare failure, such as a locked file, becomes one "error: " entry instead of rows.
    if (sqlite3_prepare_v2(db, "SELECT Symbol FROM Towary ORDER BY Numer", -1, &st, nullptr) != SQLITE_OK)
        symbols << QStringLiteral("error: ") + sqlite3_errmsg(db);
    int rc;
    // st is null when prepare failed, so the loop and the check below are skipped.
    while (st && (rc = sqlite3_step(st)) == SQLITE_ROW)
        symbols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    if (st && rc != SQLITE_DONE)
        symbols << QStringLiteral("error: ") + sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return symbols;
}

} // namespace

// Posted rows reach the file, an unposted edit and a new row are dropped, and every cursor reads
// what the file holds once the takeover ends, without being told.
TEST_F(TableFixture, OwnCursorsStepAsideForATakeoverAndReadTheNewContentAfterwards) {
    createGoods();
    {
        // The rows are written through the engine and copied aside as Zrodlo.DB, then removed, so
        // the table starts empty while the copy holds Z1 and Z2.
        auto source = openTable();
        addRows(*source, {{9, "Z1", 1.0}, {9, "Z2", 2.0}});
        // The rows must be on disk before the file is copied.
        source->flush();
        ASSERT_TRUE(QFile::copy(filePath(), filePath("Zrodlo.DB")));
        for (source->first(); !source->isEmpty();)
            source->remove();
    }
    auto posting = openTable();
    addRows(*posting, {{1, "A", 1.0}, {2, "B", 2.0}});
    auto editing = openTable();
    editing->first();
    editing->edit();
    editing->fieldByName("Symbol").setValue(QStringLiteral("ZMIANA"));
    auto inserting = openTable();
    inserting->append();
    inserting->fieldByName("Symbol").setValue(QStringLiteral("NOWY"));
    {
        ExclusiveFile held(filePath());
        ASSERT_TRUE(held.isTable());
        // Taking the file puts both cursors back in Browse, dropping the edit and the insert.
        EXPECT_EQ(editing->state(), DataSetState::Browse);
        EXPECT_EQ(inserting->state(), DataSetState::Browse);
        EXPECT_TRUE(storedSymbols(filePath()).value(0).startsWith("error: database is locked"))
            << "nobody reads it meanwhile";
    }
    // After the release only the two posted rows are stored.
    EXPECT_EQ(storedSymbols(filePath()), QStringList({"A", "B"}));
    {
        ExclusiveFile held(filePath());
        held.copyFrom(filePath("Zrodlo.DB"), [](int, int) {});
    }
    EXPECT_EQ(storedSymbols(filePath()), QStringList({"Z1", "Z2"}));
    // No rollback journal is left beside the table after the copy.
    EXPECT_FALSE(QFile::exists(filePath() + "-journal"));
    // Each cursor, including those whose edit and insert were dropped, is open again and sees the
    // copied rows.
    for (Table* cursor : {posting.get(), editing.get(), inserting.get()}) {
        ASSERT_TRUE(cursor->active());
        EXPECT_EQ(symbols(*cursor), QStringList({"Z1", "Z2"}));
    }
    addRows(*posting, {{3, "C", 3.0}});
    posting->flush();
    EXPECT_EQ(storedSymbols(filePath()), QStringList({"Z1", "Z2", "C"})) << "the reopened cursor writes on";
}

// Another process keeping the file open through the engine, or writing in it through SQLite, keeps
// it; the own cursor is back at once.
TEST_F(TableFixture, ATakeoverIsRefusedWhileAnotherProcessHoldsTheFile) {
    createGoods();
    auto own = openTable();
    addRows(*own, {{1, "A", 1.0}});
    own->flush();
    for (const bool throughTheEngine : {true, false}) {
        // The pipe tells the parent that the child holds the file before the takeover is tried.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        // The child takes the file and then sleeps until killed; it never returns into the test.
        if (child == 0) {
            Table t;
            sqlite3* db = nullptr;
            if (throughTheEngine) {
                t.setDatabaseName(folder());
                t.setTableName("Towary.DB");
                t.open();
            } else {
                sqlite3_open_v2(QFile::encodeName(filePath()).constData(), &db, SQLITE_OPEN_READWRITE,
                                nullptr);
                // BEGIN IMMEDIATE takes SQLite's write lock and keeps it while the child waits.
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            }
            (void)!write(ready[1], "r", 1);
            for (;;)
                pause();
        }
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        try {
            ExclusiveFile held(filePath());
            ADD_FAILURE() << "taken while held, through the engine: " << throughTheEngine;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), ErrFileLocked);
            EXPECT_TRUE(e.message().contains(filePath())) << e.message().toStdString();
        }
        // Killing the child releases its hold; both pipe ends are closed before the next round
        // makes a new pipe.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ready[0]);
        close(ready[1]);
        // A refused takeover leaves the own cursor working, with its row unchanged.
        EXPECT_EQ(symbols(*own), QStringList({"A"}));
    }
}
