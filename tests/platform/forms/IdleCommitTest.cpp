#include "platform/db/Table.h"
#include "platform/forms/MessageLog.h"
#include "tests/support/DurabilityCheck.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using tz::db::FieldType;
using tz::db::Table;

namespace {

int storedRows(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM Towary", -1, &st, nullptr);
    const int rows = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return rows;
}

// A table of two fields in the folder, open.
void openNewTable(Table& table, const QString& folder) {
    table.setDatabaseName(folder);
    table.setTableName("Towary.DB");
    table.fieldDefs() = {{"Numer", FieldType::AutoInc}, {"Symbol", FieldType::Alpha, 20}};
    table.indexDefs() = {{"", {"Numer"}, true}};
    table.createTable();
    table.open();
}

} // namespace

// Another program reading the file keeps the commit between two handlers from finishing: the user
// is told, the process lives on, and the row is stored once the file is free again.
TEST(IdleCommit, AFailureIsShownAndTheWorkKeptForTheNextFlush) {
    QTemporaryDir dir;
    Table table;
    openNewTable(table, dir.path());

    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(dir.filePath("Towary.DB").toUtf8().constData(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(storedRows(reader), 0); // holds the file's shared lock until COMMIT

    tz::forms::MessageLog log;
    table.append();
    table.setFieldValue("Symbol", QStringLiteral("A"));
    table.post();
    QCoreApplication::processEvents();
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_EQ(log.messages().front().kind, tz::forms::BoxKind::ErrorDialog);
    EXPECT_TRUE(log.messages().front().text.startsWith(QStringLiteral("Błąd zapisu tabeli")))
        << log.messages().front().text.toStdString();

    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    table.flush();
    EXPECT_EQ(storedRows(reader), 1);
    sqlite3_close(reader);
}

// A row a handler posts without a flush is committed once control is back in the event loop, and
// then a power cut keeps it.
TEST(IdleCommit, APostIsOnTheDiskOnceTheEventLoopHasTurned) {
    if (!isTraceDriver())
        return expectDurableBefore({"idle"});
    QTemporaryDir dir;
    Table table;
    openNewTable(table, dir.path());
    markTraceStart();
    table.append();
    table.setFieldValue("Symbol", QStringLiteral("A"));
    table.post();
    QCoreApplication::processEvents();
    markTrace("idle");
}
