/*
 * Tests how Table shares its SQLite file with other cursors, processes and tools. It covers
 * opening and creating against locks, packing, when commits happen and how long read transactions
 * last, refreshing after outside changes or an overwritten file, grid rows during an insert, and
 * refusing a post over a row another program changed. RawConnection plays another program inside
 * this process through a plain SQLite connection. OtherProgram forks a child that holds the table
 * open until released through a pipe. EventLoopApp supplies the QCoreApplication that
 * processEvents needs for the commit and release the engine leaves to the event loop.
 */
#include "TableFixture.h"
#include "platform/db/Dbi.h"
#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/DataFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tz::db;

namespace {

// A second connection, as another program would make with any SQLite tool.
class RawConnection {
public:
    explicit RawConnection(const QString& path) {
        // The open result is not checked. Statements on a failed connection show up as -1 from
        // integer or an empty string from text.
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~RawConnection() { sqlite3_close(m_db); }
    int count() { return integer("SELECT count(*) FROM Towary"); }
    int integer(const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr);
        // -1 stands for a statement that gave no row. count(*) always gives one row, so count
        // returns -1 only when the statement could not run.
        const int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return v;
    }
    QString text(const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr);
        QString v = sqlite3_step(st) == SQLITE_ROW
                        ? QString::fromUtf8((const char*)sqlite3_column_text(st, 0))
                        : QString();
        sqlite3_finalize(st);
        return v;
    }
    // Returns the SQLite result code unchanged, so tests can expect SQLITE_BUSY or SQLITE_OK from
    // it.
    int exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
};

// Forks a process that holds the table open until told to go.
class OtherProgram {
public:
    // The child opens Towary.DB in the folder, shared or exclusive. It writes 1 to the ready pipe
    // on success or 0 on failure, then blocks on the go pipe. The parent reads the ready byte, so
    // the table is held before the constructor returns.
    OtherProgram(const QString& folder, bool exclusive) {
        int ready[2], go[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(go), 0);
        m_pid = fork();
        if (m_pid == 0) {
            char c = 0;
            Table t;
            // Every error is caught so that the child always writes its byte and the parent's read
            // cannot hang.
            try {
                t.setDatabaseName(folder);
                t.setTableName("Towary.DB");
                t.setExclusive(exclusive);
                t.open();
                c = 1;
            } catch (...) {
            }
            (void)!write(ready[1], &c, 1);
            (void)!read(go[0], &c, 1);
            // _exit ends the child without running exit handlers or the test framework's teardown
            // copied from the parent.
            _exit(0);
        }
        char c = 0;
        EXPECT_EQ(read(ready[0], &c, 1), 1);
        EXPECT_EQ(c, 1) << "the other program could not open the table";
        // Only the write end of go is kept; the parent closes every other pipe end it opened.
        m_go = go[1];
        close(ready[0]);
        close(ready[1]);
        close(go[0]);
    }
    // Writing one byte lets the child's read return so the child exits. waitpid reaps it, so the
    // child's hold on the file is gone once the destructor returns.
    ~OtherProgram() {
        char c = 0;
        (void)!write(m_go, &c, 1);
        close(m_go);
        waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid = -1;
    int m_go = -1;
};

// The commit at the next turn of the event loop needs an application object while the test runs.
class EventLoopApp {
    // QCoreApplication keeps references to argc and argv. They are declared before m_app, so they
    // are built before it and destroyed after it.
    int m_argc = 1;
    char m_name[5] = "test";
    char* m_argv[1] = {m_name};
    QCoreApplication m_app{m_argc, m_argv};
};

} // namespace

// Covers three missing targets. A file missing from an existing folder gives ErrNoSuchTable and
// names the full path. A missing folder gives ErrNoSuchFolder and names it. For no_such_alias only
// the name in the message is checked.
TEST_F(TableFixture, AMissingFileOrFolderIsNamed) {
    Table t;
    t.setDatabaseName(folder());
    t.setTableName("Brak.db");
    try {
        t.open();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), ErrNoSuchTable);
        EXPECT_TRUE(e.message().contains(filePath("Brak.db")));
    }
    t.setDatabaseName(folder() + "/nie_ma");
    try {
        t.open();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), ErrNoSuchFolder);
        EXPECT_TRUE(e.message().contains("nie_ma"));
    }
    t.setDatabaseName("no_such_alias");
    try {
        t.open();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.message().contains("no_such_alias"));
    }
}

// An exclusive open is refused first while a cursor of this process holds the file, then while a
// forked process does, the second time with ErrFileLocked naming the path. Once the child has
// exited at the end of the block, the exclusive open succeeds, and a shared open is refused until
// it closes.
TEST_F(TableFixture, ExclusiveOpenIsRefusedWhileAnotherConnectionHoldsTheFile) {
    createGoods();
    auto shared = openTable();
    Table excl;
    excl.setDatabaseName(folder());
    excl.setTableName("Towary.DB");
    excl.setExclusive(true);
    EXPECT_THROW(excl.open(), EngineError) << "a cursor of this process";
    shared->close();
    {
        OtherProgram other(folder(), false);
        try {
            excl.open();
            FAIL() << "another process holds the file";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), ErrFileLocked);
            EXPECT_TRUE(e.message().contains(filePath()));
        }
    }
    excl.open();
    EXPECT_TRUE(excl.active());
    EXPECT_THROW(openTable(), EngineError) << "shared open while held exclusively";
    excl.close();
    EXPECT_NO_THROW(openTable());
}

TEST_F(TableFixture, ExclusiveHolderInAnotherProcessRefusesASharedOpen) {
    createGoods();
    // The child holds the file exclusively for the whole test, so the shared open here must throw.
    OtherProgram other(folder(), true);
    EXPECT_THROW(openTable(), EngineError);
}

TEST_F(TableFixture, CreatingOverAFileAnotherProgramHoldsIsRefused) {
    createGoods();
    {
        OtherProgram other(folder(), false);
        // createGoods over the file must throw while the child holds it. Afterwards it succeeds,
        // and no Towary.DB.creating file is left behind.
        EXPECT_THROW(createGoods(), EngineError);
    }
    EXPECT_NO_THROW(createGoods());
    EXPECT_FALSE(QFileInfo::exists(filePath("Towary.DB.creating")));
}

TEST_F(TableFixture, PackShrinksTheFileAndKeepsEveryLiveRow) {
    createGoods();
    auto t = openTable();
    t->disableControls();
    // Posts 2000 rows, each with a 200-character Opis, so the pack later has a great deal of room
    // to reclaim.
    for (int i = 0; i < 2000; ++i) {
        t->append();
        t->fieldByName("Symbol").setValue(QString::number(i));
        t->fieldByName("Opis").setValue(QString(200, 'x'));
        t->post();
    }
    t->first();
    // remove moves on to the following row, so next is called only when a row is kept. Calling
    // both would skip the row after each one removed.
    while (!t->eof())
        if (t->fieldByName("Numer").asInteger() % 2 == 0)
            t->remove();
        else
            t->next();
    t->enableControls();
    t->close();
    const qint64 before = QFileInfo(filePath()).size();

    // The pack runs through the Dbi calls on the database handle of an exclusively opened cursor.
    // The table type is taken from the cursor's properties.
    t->setExclusive(true);
    t->open();
    CURProps props;
    Check(DbiGetCursorProps(t.get(), props));
    EXPECT_STREQ(props.szTableType, "PARADOX");
    hDBIDb db = nullptr;
    Check(DbiGetObjFromObj(t.get(), objDATABASE, db));
    CRTblDesc desc;
    std::memset(&desc, 0, sizeof desc);
    std::strcpy(desc.szTblName, "Towary.DB");
    std::strcpy(desc.szTblType, props.szTableType);
    desc.bPack = true;
    // DbiDoRestructure must fail while the cursor is still open, and it succeeds once the cursor
    // is closed.
    EXPECT_NE(DbiDoRestructure(db, 1, &desc, nullptr, nullptr, nullptr, false), DBIERR_NONE) << "still open";
    t->close();
    Check(DbiDoRestructure(db, 1, &desc, nullptr, nullptr, nullptr, false));
    // Half the rows are gone, so the packed file must be smaller than two thirds of its earlier
    // size.
    EXPECT_LT(QFileInfo(filePath()).size(), before * 2 / 3);
    t->setExclusive(false);
    t->open();
    // Of the 2000 rows, the 1000 with odd Numer remain.
    EXPECT_EQ(t->recordCount(), 1000);
    t->first();
    // Numer starts at 1 while i started at 0, so each kept row has an odd Numer and a Symbol equal
    // to Numer minus 1, for example Numer 3 with Symbol "2". This shows the pack kept each row's
    // own values.
    bool allOdd = true;
    while (!t->eof()) {
        allOdd =
            allOdd && t->fieldByName("Numer").asInteger() % 2 == 1 &&
            t->fieldByName("Symbol").asString() == QString::number(t->fieldByName("Numer").asInteger() - 1);
        t->next();
    }
    EXPECT_TRUE(allOdd);
    RawConnection raw(filePath());
    EXPECT_EQ(raw.text("PRAGMA integrity_check"), "ok");
}

TEST_F(TableFixture, EngineCallsOnAClosedCursorFail) {
    createGoods();
    Table t;
    t.setTableName("Towary.DB");
    // Dbi calls on a table that was never opened return an error code, and Check turns that code
    // into an EngineError whose message names the table.
    EXPECT_NE(DbiSaveChanges(&t), DBIERR_NONE);
    CURProps props;
    EXPECT_NE(DbiGetCursorProps(&t, props), DBIERR_NONE);
    try {
        Check(DbiSaveChanges(&t));
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.message().contains("Towary.DB"));
    }
}

// The table name has no extension, yet the file appears as TowaryRaport.db, and no index is
// defined. Ilosc given as the text "1.5" reads back as 1.5, and DataZakupu given a date reads back
// as that day at midnight.
TEST_F(TableFixture, CreatesATableFromDefinitionsWithoutExtensionOrIndex) {
    Table t;
    t.setDatabaseName(folder());
    t.setTableName("TowaryRaport");
    t.fieldDefs() = {{"SymbolDostawcy", FieldType::Alpha, 20},
                     {"Ilosc", FieldType::Number},
                     {"DataZakupu", FieldType::Timestamp}};
    t.createTable();
    ASSERT_TRUE(QFileInfo::exists(filePath("TowaryRaport.db")));
    t.open();
    EXPECT_EQ(t.fieldCount(), 3);
    t.insert();
    t.fieldByName("DataZakupu").setValue(Value::date(QDate(2026, 3, 5)));
    t.fieldByName("Ilosc").setValue(Value("1.5"));
    t.post();
    EXPECT_EQ(t.fieldByName("DataZakupu").asDateTime(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(t.fieldByName("Ilosc").asFloat(), 1.5);
    t.close();
    Table clash;
    // Creating in a folder that does not exist must throw.
    clash.setDatabaseName(folder() + "/brak");
    clash.setTableName("X");
    clash.fieldDefs() = t.fieldDefs();
    EXPECT_THROW(clash.createTable(), EngineError);
}

// A post through b is seen by a after refresh. After a removes the only row, b's next meets the
// end and b counts no row, without any refresh.
TEST_F(TableFixture, TwoCursorsOnOneFileSeeEachOthersPosts) {
    createGoods();
    auto a = openTable();
    auto b = openTable();
    addRows(*a, {{1, "A", 1}});
    b->first();
    EXPECT_EQ(b->recordCount(), 1);
    b->edit();
    b->fieldByName("Cena").setValue(9.0);
    b->post();
    a->refresh();
    EXPECT_EQ(a->fieldByName("Cena").asFloat(), 9.0);
    a->remove();
    b->next();
    EXPECT_TRUE(b->eof());
    EXPECT_EQ(b->recordCount(), 0);
}

// Posted rows stay invisible to another connection until one of three commits: DbiSaveChanges, a
// turn of the event loop, or close. The raw count is therefore 0 after the first post, 1 after the
// save, 2 after processEvents and 3 after close.
TEST_F(TableFixture, PostsBecomeDurableAtTheFlushAndAtTheEventLoop) {
    createGoods();
    auto t = openTable();
    RawConnection raw(filePath());
    addRows(*t, {{1, "A", 1}});
    EXPECT_EQ(raw.count(), 0) << "not yet committed";
    Check(DbiSaveChanges(t.get()));
    EXPECT_EQ(raw.count(), 1);
    // From here a QCoreApplication exists, so processEvents can run the commit of B.
    EventLoopApp app;
    addRows(*t, {{1, "B", 2}});
    EXPECT_EQ(raw.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(raw.count(), 2);
    addRows(*t, {{1, "C", 3}});
    t->close();
    EXPECT_EQ(raw.count(), 3) << "closing commits";
}

// A handler's reads share one read transaction: another program may read meanwhile but writes only
// once the handler has ended, or once this process has written and flushed.
TEST_F(TableFixture, ReadsHoldTheFileUntilTheEventLoopOrAWrite) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}});
    t->flush();
    EventLoopApp app;
    QCoreApplication::processEvents();
    RawConnection raw(filePath());
    const char* insert = "INSERT INTO Towary(Grupa, Symbol) VALUES(9, 'X')";
    // index() gives the column number rowValue takes. Grid rows count from 0, so row 1 is B.
    const int symbol = t->fieldByName("Symbol").index();

    EXPECT_EQ(t->rowValue(1, symbol), Value("B")) << "a read of one row by its id";
    EXPECT_EQ(raw.count(), 3) << "reading alongside is allowed";
    // The read through rowValue left a read transaction open, so the other connection's write gets
    // SQLITE_BUSY until processEvents ends that transaction.
    EXPECT_EQ(raw.exec(insert), SQLITE_BUSY) << "the handler still reads";
    QCoreApplication::processEvents();
    EXPECT_EQ(raw.exec(insert), SQLITE_OK);

    // A second read holds the file again. This time the post and flush of D end it, with no turn
    // of the event loop.
    EXPECT_EQ(t->rowValue(2, symbol), Value("C"));
    addRows(*t, {{1, "D", 4}});
    t->flush();
    EXPECT_EQ(raw.exec(insert), SQLITE_OK) << "the write ended the reads";
}

TEST_F(TableFixture, ChangesOfAnotherProgramAreSeenAtRefresh) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}});
    t->flush();
    RawConnection raw(filePath());
    // Another connection adds Z and raises A's Cena to 7 after this cursor's flush, and refresh
    // must show both changes.
    ASSERT_EQ(
        raw.exec(
            "INSERT INTO Towary(Grupa, Symbol) VALUES(1, 'Z'); UPDATE Towary SET Cena=7 WHERE Symbol='A'"),
        SQLITE_OK);
    t->refresh();
    EXPECT_EQ(symbols(*t), QStringList({"A", "Z"}));
    t->first();
    EXPECT_EQ(t->fieldByName("Cena").asFloat(), 7.0);
}

// The restore copies archived files over the data files, maybe while a cursor holds one open.
TEST_F(TableFixture, AFileOverwrittenWhileOpenIsReadAfreshAndNotDamaged) {
    createGoods();
    {
        // Closing the archive cursor at the end of the block commits its two rows before the file
        // is copied.
        auto archive = openTable();
        addRows(*archive, {{1, "ARCH1", 1}, {1, "ARCH2", 2}});
    }
    ASSERT_TRUE(QFile::copy(filePath(), filePath("Archiwum.db")));
    // Makes the file again, so the live file holds only LIVE while the copy keeps the archive
    // rows.
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "LIVE", 1}});
    t->flush();
    auto walker = openTable();
    // The archive bytes are written over the live file twice: once in place on the same inode, and
    // once after removing the file, so the path gets a new inode.
    for (bool replaceInode : {false, true}) {
        walker->first();
        QFile src(filePath("Archiwum.db"));
        ASSERT_TRUE(src.open(QIODevice::ReadOnly));
        const QByteArray bytes = src.readAll();
        if (replaceInode)
            QFile::remove(filePath());
        QFile dst(filePath());
        ASSERT_TRUE(dst.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dst.write(bytes);
        dst.close();
        t->refresh();
        EXPECT_EQ(symbols(*t), QStringList({"ARCH1", "ARCH2"})) << "replaced inode " << replaceInode;
        // The walker stood on the first row before the overwrite, so its next step must land on an
        // archive row and not on LIVE.
        walker->next(); // its walk started on the old file
        EXPECT_TRUE(walker->fieldByName("Symbol").asString().startsWith("ARCH"));
        addRows(*t, {{1, "NEW", 3}});
        t->flush();
        RawConnection raw(filePath());
        EXPECT_EQ(raw.text("PRAGMA integrity_check"), "ok");
        // 3 is the two archive rows plus NEW; LIVE went with the overwritten file.
        EXPECT_EQ(raw.count(), 3);
    }
}

TEST_F(TableFixture, GridRowsIncludeTheRowBeingInserted) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {1, "C", 3}});
    // Inserting at row 2 shows B between A and C before it is posted, so rowCount already counts
    // it. moveToRow(2) then posts B and lands on C, now the third row.
    t->setRecNo(2);
    t->insert();
    t->fieldByName("Symbol").setValue("B");
    const int symbol = t->fieldByName("Symbol").index();
    EXPECT_EQ(t->rowCount(), 3);
    QStringList shown;
    for (int r = 0; r < t->rowCount(); ++r)
        shown << t->rowValue(r, symbol).toString();
    EXPECT_EQ(shown, QStringList({"A", "B", "C"}));
    t->moveToRow(2); // posts B and moves to C
    EXPECT_EQ(t->fieldByName("Symbol").asString(), "C");
    EXPECT_EQ(t->recordCount(), 3);
}

// A cursor that stands in the middle of its rows keeps no lock past the return to the event loop.
TEST_F(TableFixture, AnotherProgramCanWriteOnceTheEventLoopTurns) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}});
    t->flush();
    EventLoopApp app;
    // After processEvents, the other connection's update of every Cena succeeds even though this
    // cursor is partway through its rows. next still moves to B, and refresh shows the new price
    // 5.
    t->first(); // reads on in order from here
    RawConnection raw(filePath());
    QCoreApplication::processEvents();
    EXPECT_EQ(raw.exec("UPDATE Towary SET Cena = 5"), SQLITE_OK);
    t->next();
    EXPECT_EQ(t->fieldByName("Symbol").asString(), "B");
    t->refresh();
    EXPECT_EQ(t->fieldByName("Cena").asFloat(), 5.0);
}

// Another program (the sqlite3 tool) writes the file between this program's read of a row and its
// post. Only a change of that very row refuses the post; a row this program wrote itself, or one
// whose stored values the engine cannot write back exactly, is posted.
TEST_F(TableFixture, APostIsRefusedOnlyWhenAnotherProgramChangedTheRowSinceItWasRead) {
    // The expected error text, followed by the engine's form of the file path.
    const QString refused = "Nie można zapisać wiersza: zmienił go w międzyczasie inny program.\nPlik: ";
    // Three cases change the file from outside after the edit starts and two do not. A post is
    // expected to go through exactly when B:4 is among the stored rows.
    const struct {
        const char* name;
        std::function<void(Table&)> before; // on row B, before the edit of its price to 4
        QString other;                      // what another program does after the edit started
        QStringList stored;                 // Symbol:Cena of the rows afterwards
    } cases[] = {
        {"the same row, the field typed into",
         {},
         "UPDATE Towary SET Cena=7 WHERE Symbol='B'",
         {"A:1", "B:7", "C:3"}},
        {"the same row, another field",
         {},
         "UPDATE Towary SET Symbol='OBCY' WHERE Symbol='B'",
         {"A:1", "OBCY:2", "C:3"}},
        {"another row", {}, "UPDATE Towary SET Cena=9 WHERE Symbol='C'", {"A:1", "B:4", "C:9"}},
        {"the row posted here a moment ago with every kind of field",
         [](Table& t) {
             // Sets every kind of field on B, posts it and lets the event loop commit it, so the
             // row the later edit starts from was written by this program.
             t.edit();
             t.fieldByName("Grupa").setValue(5);
             t.fieldByName("Cena").setValue(2.3);
             t.fieldByName("Dzien").setValue(Value::date(46000));
             t.fieldByName("Jest").setValue(true);
             t.fieldByName("Opis").setValue(Value::memo("opis ąę"));
             t.post();
             QCoreApplication::processEvents();
         },
         {},
         {"A:1", "B:4", "C:3"}},
        {"values the engine would write otherwise",
         [](Table& t) {
             // Writes values into B's Dzien, Jest and Grupa from outside the engine in a form the
             // engine would store otherwise, then refreshes so the cursor reads them before the
             // edit.
             changeStored(t.filePath(),
                          "UPDATE Towary SET Dzien=46000.5, Jest=2, Grupa=2.5 WHERE Symbol='B'");
             t.refresh();
         },
         {},
         {"A:1", "B:4", "C:3"}},
    };
    EventLoopApp app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        createGoods();
        auto t = openTable();
        addRows(*t, {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}});
        t->flush();
        ASSERT_TRUE(t->locate("Symbol", Value("B")));
        if (c.before)
            c.before(*t);
        t->edit();
        t->fieldByName("Cena").setValue(4.0);
        QCoreApplication::processEvents(); // the user types while the engine lets go of the file
        if (!c.other.isEmpty())
            changeStored(filePath(), c.other);
        // For example, the update of C keeps B:4 and C:9, so that post must succeed, while the
        // update of B's own Cena keeps B:7 and the post must be refused.
        const bool changedHere = c.stored.contains("B:4");
        try {
            t->post();
            EXPECT_TRUE(changedHere) << "posted over the other program's change";
        } catch (const EngineError& e) {
            EXPECT_FALSE(changedHere) << e.message().toStdString();
            EXPECT_EQ(e.code(), ErrRowChanged);
            EXPECT_EQ(e.message(), refused + enginePath(filePath()));
        }
        // The cursor must be back in Browse whether the post went through or was refused.
        EXPECT_EQ(t->state(), DataSetState::Browse);
        t->flush();
        QStringList stored;
        for (const QVariantMap& row :
             queryStored(filePath(), "SELECT Symbol, Cena FROM Towary ORDER BY Numer"))
            stored << row["Symbol"].toString() + ":" + QString::number(row["Cena"].toDouble());
        EXPECT_EQ(stored, c.stored);
        // the cursor shows what the file holds
        const QStringList shown = c.stored.filter(QRegularExpression("^(B|OBCY):"));
        EXPECT_EQ(t->fieldByName("Symbol").asString() + ":" +
                      QString::number(t->fieldByName("Cena").asFloat()),
                  shown.value(0));
        t->close();
    }
}
