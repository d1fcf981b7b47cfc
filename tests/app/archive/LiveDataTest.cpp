/*
 * Tests of copy and restore against table files that other processes use: hot journals left by
 * killed writers, tables held open or mid-transaction, an idle reader that must see restored rows,
 * killed copies and restores that leave .$$$ files, and journals or temporary files that must not
 * travel. `Child` forks a process that runs a lambda, and a pipe pair lets the test and the child
 * wait for each other. `runSql` and `countOf` reach the tables through plain SQLite connections
 * rather than through the program.
 */
#include "app/archive/FileCopy.h"
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/archive/StagedRestore.h"
#include "app/data/Modul_Danych1.h"
#include "platform/db/Table.h"
#include "platform/os/Files.h"
#include "tests/app/archive/ArchiveFixture.h"
#include "tests/support/DataFileReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs one statement list on a table file through a plain SQLite connection of its own.
void runSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    // Opened read-write without create, so a missing table file fails here; the ASSERT returns
    // only from this helper.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    char* error = nullptr;
    // The SQLite error text is printed together with the statement.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

int countOf(sqlite3* db, const char* table) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
    // If prepare or step fails, a failure is added and -1 is returned, so no expected count can
    // match.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK ||
        sqlite3_step(st) != SQLITE_ROW) {
        ADD_FAILURE() << sqlite3_errmsg(db);
        sqlite3_finalize(st);
        return -1;
    }
    const int count = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return count;
}

// Another process, forked from the test, that runs `work` and ends; it and the test wait for
// each other through two pipes, one byte a word.
class Child {
public:
    explicit Child(const std::function<void(Child&)>& work) {
        // Both pipes exist before the fork, so parent and child share them; each side then closes
        // the ends it does not use.
        if (::pipe(m_toParent) != 0 || ::pipe(m_toChild) != 0)
            ADD_FAILURE() << "no pipes";
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(m_toParent[0]);
            ::close(m_toChild[1]);
            // The descriptors are dropped before `work` runs, so the child only holds files it
            // opens itself.
            dropInheritedDataFiles();
            // Exceptions are swallowed, so the child always reaches `_exit(0)`, which skips the
            // exit handlers of its copy of the test runner.
            try {
                work(*this);
            } catch (...) {
            }
            ::_exit(0); // never back into the test runner
        }
        ::close(m_toParent[1]);
        ::close(m_toChild[0]);
    }
    ~Child() {
        // A child that is still running is killed and reaped; after `end` the pid is -1, so
        // nothing is killed twice.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_toParent[0]);
        ::close(m_toChild[1]);
    }

    // In the child.
    void ready() { (void)!::write(m_toParent[1], "r", 1); }
    // Blocks until the test calls `say`.
    void awaitWord() {
        char c;
        (void)!::read(m_toChild[0], &c, 1);
    }

    // In the test.
    bool awaitReady() {
        pollfd p{m_toParent[0], POLLIN, 0};
        char c;
        // Waits up to 20 s; a child that exits without writing gives a read of 0 bytes, so this
        // returns false rather than hanging.
        return ::poll(&p, 1, 20000) == 1 && ::read(m_toParent[0], &c, 1) == 1;
    }
    void say() { (void)!::write(m_toChild[1], "g", 1); }
    void signal(int number) { ::kill(m_pid, number); }
    // Waits for the child to exit on its own; used after `say`, or after SIGKILL in `killNow`.
    void end() {
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    void killNow() {
        signal(SIGKILL);
        end();
    }

private:
    // The test's own table files stay the test's: a copy of their descriptors here would keep the
    // engine's locks on them, as if this process held them.
    static void dropInheritedDataFiles() {
        const QString tree = QDir::tempPath();
        // Only descriptors whose link target lies under the temp path are closed; pipe descriptors
        // point elsewhere and stay open.
        for (const QFileInfo& fd :
             QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
            if (fd.symLinkTarget().startsWith(tree))
                ::close(fd.fileName().toInt());
    }

    pid_t m_pid = -1;
    int m_toParent[2] = {-1, -1};
    int m_toChild[2] = {-1, -1};
};

// Waits until a file exists with some bytes in it.
bool appears(const QString& path) {
    // Polls every 200 µs for up to 20 s; a file that exists but is still empty does not count.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        if (QFileInfo(path).size() > 0)
            return true;
        QThread::usleep(200);
    }
    return false;
}

class LiveDataTest : public ArchiveFixture {
protected:
    QString towary() const { return dataPath("Towary.DB"); }
    // The archive of drive c lies beside the data folder, under the day's name.
    QString archiveFolder() const { return dataPath("../Archiwum/") + kDay; }
    QString archived(const QString& name) const { return QDir(archiveFolder()).filePath(name); }

    void fillGoods(int count) {
        // A recursive CTE inserts rows named "towar 1" to "towar count", with Ilosc set to i.
        const QByteArray sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                               QByteArray::number(count) +
                               ") INSERT INTO Towary(Nazwa, Ilosc) SELECT 'towar ' || i, i FROM n";
        runSql(towary(), sql.constData());
    }

    void copyTo(QChar drive) {
        messages.clear();
        ArchiveFixture::copyTo(drive);
        EXPECT_EQ(messages.texts(), QStringList{"KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO"});
        messages.clear();
        // The flush puts the row the copy wrote on the disk, where child processes and file
        // comparisons read it.
        ModulDanych1->TableParametry->flush(); // the row the copy wrote, on the disk
    }

    // A writer that dies inside a large transaction after its cache spilled pages into the table
    // file leaves a hot journal beside it. A plain open of a copy of the two files plays it back to
    // the committed rows.
    void leaveHotJournal(const QString& table, int committedRows) {
        // The bytes before the writer runs let the test prove that pages reached the table file.
        const QByteArray before = readFile(table);
        Child writer([&](Child& self) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(QFile::encodeName(table).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // A cache of two pages and 3000 rows of 2000 hex characters each push pages into the
            // file before any commit; the transaction is never committed.
            sqlite3_exec(
                db,
                "PRAGMA cache_size=2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                "FROM n WHERE i < 3000) INSERT INTO Towary(Nazwa, Symbol) SELECT "
                "hex(randomblob(1000)), 'w locie' FROM n",
                nullptr, nullptr, nullptr);
            self.ready();
            // The child waits here until SIGKILL, so SQLite gets no chance to roll back, and the
            // journal stays hot.
            for (;;)
                ::pause();
        });
        ASSERT_TRUE(writer.awaitReady());
        writer.killNow();
        ASSERT_TRUE(QFileInfo::exists(table + "-journal"));
        ASSERT_NE(readFile(table), before) << "the writer put pages into the table file";
        QTemporaryDir copy;
        // The table and its journal are copied together into a temporary folder, so opening the
        // copy rolls the journal back there while the live files stay untouched.
        for (const QString& suffix : {QString(), QStringLiteral("-journal")})
            ASSERT_TRUE(QFile::copy(table + suffix, copy.filePath("Towary.DB" + suffix)));
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(copy.filePath("Towary.DB")).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        EXPECT_EQ(countOf(db, "Towary"), committedRows) << "the journal is hot";
        sqlite3_close(db);
    }

    void expectWholeTables(const QString& folder) {
        // QDir matches name filters without regard to case unless CaseSensitive is given, so
        // Towary.DB is checked too.
        for (const QString& name : QDir(folder).entryList({"*.db"}, QDir::Files))
            EXPECT_EQ(checkIntegrity(QDir(folder).filePath(name)), "ok") << name.toStdString();
    }

    static QStringList leftovers(const QString& folder) {
        // Temporary copies end in .$$$, and journals in -journal.
        return QDir(folder).entryList({"*.$$$", "*-journal"}, QDir::Files);
    }
};

TEST_F(LiveDataTest, RestoreOverAHotJournalGivesTheArchivedRows) {
    // The archive holds 150 rows; the live table is cut to 120 and then left with a hot journal,
    // so the restore must bring back all 150 and remove the journal.
    fillGoods(150);
    copyTo(u'c');
    runSql(towary(), "DELETE FROM Towary WHERE Numer > 120");
    leaveHotJournal(towary(), 120);
    // A failed ASSERT inside the helper only returns from it, so the test stops here itself.
    if (HasFatalFailure())
        return;
    restoreFromTheArchive();
    EXPECT_EQ(messages.texts(), QStringList{"ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM "});
    EXPECT_FALSE(QFileInfo::exists(towary() + "-journal"));
    EXPECT_EQ(checkIntegrity(towary()), "ok");
    const auto rows = readStoredRows(towary());
    EXPECT_EQ(rows.size(), 150);
    EXPECT_EQ(rows, readStoredRows(archived("Towary.DB")));
}

TEST_F(LiveDataTest, CopyTakesTheRolledBackStateOfATableWithAHotJournal) {
    fillGoods(150);
    // The committed state is 150 rows; the copy must take that state and leave no journal in the
    // archive.
    leaveHotJournal(towary(), 150);
    if (HasFatalFailure())
        return;
    copyTo(u'd');
    const QString archive = host("d/Archiwum/") + kDay;
    EXPECT_EQ(leftovers(archive), QStringList());
    for (const QString& table : {towary(), QDir(archive).filePath("Towary.DB")}) {
        EXPECT_EQ(checkIntegrity(table), "ok") << table.toStdString();
        EXPECT_EQ(readStoredRows(table).size(), 150) << table.toStdString();
    }
    EXPECT_EQ(readStoredRows(QDir(archive).filePath("Towary.DB")), readStoredRows(towary()));
}

TEST_F(LiveDataTest, RestoreIsRefusedWhileAnotherProgramHoldsATable) {
    copyTo(u'c');
    // The archive is made before the three rows exist, so a restore that went ahead would remove
    // them.
    fillGoods(3);
    const QString folder = dataPath();
    const struct {
        const char* holder;
        std::function<void(Child&)> hold;
        bool insertsARow;
    } cases[] = {
        {"an idle cursor of another Talerzan",
         [&](Child& self) {
             tz::db::Table goods;
             goods.setDatabaseName(folder);
             goods.setTableName("Towary.DB");
             goods.open();
             self.ready();
             // The table stays held until the test calls `say`.
             self.awaitWord();
         },
         false},
        {"a write transaction of a plain SQLite client",
         [&](Child& self) {
             sqlite3* db = nullptr;
             sqlite3_open_v2(QFile::encodeName(towary()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
             sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO Towary(Nazwa) VALUES('z innego programu')",
                          nullptr, nullptr, nullptr);
             self.ready();
             self.awaitWord();
             sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         true},
    };
    for (const auto& c : cases) {
        Child holder(c.hold);
        ASSERT_TRUE(holder.awaitReady()) << c.holder;
        // The snapshot taken just before the refused restore must equal the folder afterwards.
        const auto live = filesOf(dataPath());
        restoreFromTheArchive();
        EXPECT_EQ(messages.texts(),
                  QStringList{"Plik Towary.DB jest używany przez inny program - odtwarzanie przerwane"})
            << c.holder;
        EXPECT_EQ(differences(filesOf(dataPath()), live).join(" ").toStdString(), "") << c.holder;
        expectIdle(*OdtwarzanieDanych, OdtwarzanieDanych->Odtworz);
        // Once released, the second holder commits its row, so it becomes the fourth and last row.
        holder.say();
        holder.end();
        const auto rows = readStoredRows(towary());
        ASSERT_EQ(rows.size(), c.insertsARow ? 4 : 3) << c.holder; // the inserting holder comes last
        EXPECT_EQ(rows.last().value("Nazwa"), c.insertsARow ? "z innego programu" : "towar 3") << c.holder;
    }
}

TEST_F(LiveDataTest, AnIdleSqliteClientReadsTheRestoredRows) {
    copyTo(u'c');
    fillGoods(5);
    // A read-only connection opened before the restore stays open across it and then counts 0
    // rows, the archive having been made before any goods were added.
    sqlite3* idle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(towary()).constData(), &idle, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    EXPECT_EQ(countOf(idle, "Towary"), 5);
    restoreFromTheArchive();
    EXPECT_EQ(messages.texts(), QStringList{"ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM "});
    EXPECT_EQ(countOf(idle, "Towary"), 0);
    sqlite3_close(idle);
}

TEST_F(LiveDataTest, AKilledCopyOrRestoreLeavesNothingForTheNextOne) {
    // 24 MiB keeps the copy busy long enough for its temporary file to be caught.
    const QByteArray big(24 * 1024 * 1024, 'd');
    writeFile(dataPath("duzy.bin"), big);
    fillGoods(50);
    copyTo(u'c');

    const QString copying = archived("duzy.bin.$$$");
    Child copier([](Child&) { ArchiveFixture::copyTo(u'c'); });
    ASSERT_TRUE(appears(copying));
    // The copier is stopped, not killed, so it still holds its .$$$ file, and the cleanup must
    // keep that file.
    copier.signal(SIGSTOP);
    removeAbandonedCopies(QStringLiteral("c:\\Talz\\Archiwum\\") + kDay + u'\\');
    EXPECT_TRUE(QFileInfo::exists(copying)) << "its writer still holds it";
    // Once the copier is killed, the restore must succeed and the test expects no leftovers in
    // either folder.
    copier.killNow();
    restoreFromTheArchive();
    EXPECT_EQ(messages.texts(), QStringList{"ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM "});
    EXPECT_EQ(leftovers(dataPath()), QStringList());
    EXPECT_EQ(leftovers(archiveFolder()), QStringList());

    // The restorer is killed while staging duzy.bin as a .$$$ file in the data folder; the next
    // copy must leave no leftovers and whole files and tables.
    Child restorer([&](Child&) {
        StagedRestore restore(QStringLiteral("c:\\Talz\\Dane_bar\\"));
        qint64 restored = 0;
        restore.stage(*OdtwarzanieDanych, QStringLiteral("c:\\Talz\\Archiwum\\") + kDay, "duzy.bin", restored,
                      big.size(), CopyTexts{});
    });
    ASSERT_TRUE(appears(dataPath("duzy.bin.$$$")));
    restorer.killNow();
    copyTo(u'c');
    EXPECT_EQ(leftovers(dataPath()), QStringList());
    EXPECT_EQ(leftovers(archiveFolder()), QStringList());
    EXPECT_EQ(readFile(dataPath("duzy.bin")), big);
    EXPECT_EQ(readFile(archived("duzy.bin")), big);
    expectWholeTables(dataPath());
    EXPECT_EQ(readStoredRows(towary()).size(), 50);
}

TEST_F(LiveDataTest, JournalsAndTemporaryFilesAreNeitherCopiedNorRestored) {
    // An orphan journal and an abandoned temporary file are planted, and a child process keeps a
    // third temporary file held while writing it.
    writeFile(dataPath("Dawny.DB-journal"), "dziennik bez tabeli");
    writeFile(dataPath("Stary.bin.$$$"), "porzucony");
    const QString held = dataPath("notatka.txt.$$$");
    Child writer([&](Child& self) {
        tz::os::File file = tz::os::File::createHeld(held);
        file.write("w toku", 6);
        self.ready();
        self.awaitWord();
    });
    ASSERT_TRUE(writer.awaitReady());
    // The snapshot leaves out the working files, and the recorded size must match it.
    const auto data = withoutWorkingFiles(filesOf(dataPath()));
    copyTo(u'd');
    const QString archive = host("d/Archiwum/") + kDay;
    EXPECT_EQ(leftovers(archive), QStringList());
    EXPECT_EQ(parameter("RozmiarDanych"), sizeOf(data));
    EXPECT_FALSE(QFileInfo::exists(dataPath("Stary.bin.$$$"))) << "left behind: removed";
    EXPECT_EQ(readFile(held), "w toku") << "still being written: kept";

    // The archive is seeded with a journal and a temporary file; the restore from d must not bring
    // the journal into the live folder and must leave the held file as it is.
    writeFile(QDir(archive).filePath("Towary.DB-journal"), "ze starego archiwum");
    writeFile(QDir(archive).filePath("notatka.txt.$$$"), "ze starego archiwum");
    messages.clear();
    OdtwarzanieDanych->DyskDlaArchiwum->setDrive(u'd');
    OdtwarzanieDanych->KatalogDlaArchiwum->setDirectory(QStringLiteral("d:\\Archiwum\\") + kDay);
    OdtwarzanieDanych->Odtworz->click();
    EXPECT_EQ(messages.texts(), QStringList{"ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM "});
    EXPECT_FALSE(QFileInfo::exists(towary() + "-journal"));
    EXPECT_EQ(readFile(held), "w toku");
    // The child is released, and the destructor then reaps it.
    writer.say();
}

class LeftBehindTest : public LiveDataTest {
protected:
    // A temporary file is left in the data folder before start; the started program must remove
    // it, and Towary must stay whole.
    void beforeStart() override { writeFile(dataPath("Towary.DB.$$$"), "przerwane odtwarzanie"); }
};

TEST_F(LeftBehindTest, TheProgramRemovesATemporaryFileLeftInTheDataFolder) {
    EXPECT_EQ(leftovers(dataPath()), QStringList());
    EXPECT_EQ(checkIntegrity(towary()), "ok");
}

} // namespace
