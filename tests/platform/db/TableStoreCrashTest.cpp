/*
 * Checks that a table file killed mid-write keeps every row that was saved. A forked child appends
 * rows with ascending Grupa and a 300-character memo, saves every tenth and sends the count
 * through a pipe. The parent reads counts until one reaches 3000 or the pipe ends, then kills the
 * child. It checks the file with SQLite's integrity check and reads the rows back through the
 * engine in order.
 */
#include "TableFixture.h"
#include "platform/db/Dbi.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tz::db;

// A process posts rows and flushes every tenth; it is killed in the middle of its walk.
TEST_F(TableFixture, EveryFlushedRowSurvivesAKill) {
    createGoods();
    int flushed[2];
    ASSERT_EQ(pipe(flushed), 0);
    const pid_t child = fork();
    if (child == 0) {
        try {
            Table t;
            t.setDatabaseName(folder());
            t.setTableName("Towary.DB");
            t.open();
            for (int i = 1;; ++i) {
                t.append();
                t.fieldByName("Grupa").setValue(i);
                t.fieldByName("Opis").setValue(QString(300, 'm'));
                t.post();
                // The count is written only after DbiSaveChanges returns, so every number the
                // parent reads is a saved row.
                if (i % 10 == 0) {
                    Check(DbiSaveChanges(&t));
                    (void)!write(flushed[1], &i, sizeof i);
                }
            }
        } catch (...) {
        }
        // _exit skips the exit handlers inherited through fork, so the child runs no test-runner
        // cleanup.
        _exit(1); // the child never returns into the test runner
    }
    // With its own write end closed, the parent's read returns end of file if the child dies
    // early.
    close(flushed[1]);
    int last = 0;
    // last keeps the highest saved count reported, which stays at the child's final report if the
    // pipe ends first.
    while (last < 3000 && read(flushed[0], &last, sizeof last) == sizeof last) {
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(flushed[0]);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(filePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(db);

    auto t = openTable();
    // More rows may have reached the file than were reported, but never fewer.
    EXPECT_GE(t->recordCount(), last);
    int expected = 1;
    bool inOrder = true;
    // Rows 1 to last must come back with Grupa counting up from 1 without a gap.
    for (t->first(); !t->eof() && expected <= last; t->next())
        inOrder = inOrder && t->fieldByName("Grupa").asInteger() == expected++;
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(expected, last + 1);
}
