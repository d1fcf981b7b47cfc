/*
 * Runs a save of one row under injected disk faults and checks that the outcome told to the user
 * matches what is on disk. The test body runs in two roles. In the parent, runFaultLoops goes over
 * fault kinds, error codes and modes, recreating the suppliers table before each run and starting
 * this test again as a child. In the child, isFaultedRun is true and saveOneRow posts the row with
 * faults armed and reports its outcome. The parent then opens the table, checks its integrity and
 * matches the told outcome against the stored names.
 */
#include "platform/db/Dbi.h"
#include "platform/db/Table.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/FaultLoop.h"
#include "tests/support/Printers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace tz::db;

// The outcome the child reports when the save went through; any other outcome is an error message.
const QString kSaved = QStringLiteral("zapisano");
const QStringList kBefore{"A", "B", "C"};
const QStringList kAfter{"A", "B", "C", "D"};

std::unique_ptr<Table> openSuppliers(const QString& folder) {
    auto table = std::make_unique<Table>();
    table->setDatabaseName(folder);
    table->setTableName(QStringLiteral("Dostawcy.db"));
    table->open();
    return table;
}

void createSuppliers(const QString& folder) {
    Table table;
    table.setDatabaseName(folder);
    table.setTableName(QStringLiteral("Dostawcy.db"));
    table.fieldDefs() = {
        {"Numer", FieldType::AutoInc}, {"Nazwa", FieldType::Alpha, 40}, {"Opis", FieldType::Memo}};
    table.indexDefs() = {{"", {"Numer"}, true}, {"NazwaInd", {"Nazwa"}}};
    table.createTable();
    auto suppliers = openSuppliers(folder);
    for (const QString& name : kBefore) {
        suppliers->append();
        suppliers->fieldByName("Nazwa").setValue(name);
        suppliers->post();
    }
    // The three rows are saved before any fault is armed, so kBefore is the state every run starts
    // from.
    Check(DbiSaveChanges(suppliers.get()));
}

QStringList names(Table& table) {
    QStringList out;
    for (table.first(); !table.eof(); table.next())
        out << table.fieldByName("Nazwa").asString();
    return out;
}

// The child's side: a row posted and flushed, and the table closed, each failure reported as the user
// would read it.
void saveOneRow(const QString& folder) {
    try {
        auto suppliers = openSuppliers(folder);
        // Faults are armed only after the table is open, so they hit the append, post, save or
        // close.
        armFaults();
        suppliers->append();
        suppliers->fieldByName("Nazwa").setValue(QStringLiteral("D"));
        // A 5000-character Opis gives the save more to write than the name alone.
        suppliers->fieldByName("Opis").setValue(QString(5000, u'o'));
        suppliers->post();
        Check(DbiSaveChanges(suppliers.get()));
        // Success is reported before close, so an error thrown by close would be a second outcome,
        // which the parent counts as a failure.
        reportFaultOutcome(kSaved);
        suppliers->close();
    } catch (const tz::os::ShowableError& error) {
        reportFaultOutcome(error.message());
    }
    // Disarmed whatever the outcome, so nothing after the save meets an injected fault.
    disarmFaults();
}

// A save that meets a failing disk tells it by its cause, or is whole: never a success with the row
// missing, nor a success followed by an error; the table opens afterwards as before or as after.
TEST(SaveFaultsTest, AFailedSaveIsToldByItsCauseAndTheTableStaysWhole) {
    if (isFaultedRun())
        return saveOneRow(faultFolder());
    if (const auto reason = IoFaults::unavailable())
        GTEST_SKIP() << reason->toStdString();
    QTemporaryDir scratch(quickScratchRoot() + QStringLiteral("/talerzan-XXXXXX"));
    IoFaults faults(scratch.path());
    runFaultLoops(
        faults,
        {{QStringLiteral("zapis wiersza"),
          [&] {
              // Each run starts from a fresh folder holding only the three saved rows.
              QDir(scratch.path()).removeRecursively();
              QDir().mkpath(scratch.path());
              createSuppliers(scratch.path());
          },
          [](const QProcessEnvironment& env) { return runThisTestAsChild(env, QStringLiteral("zapis")); },
          [&](const FaultedRun& run) {
              EXPECT_EQ(run.result.exitCode, 0) << run.result.output.toStdString();
              const QStringList& told = run.result.told;
              // Exactly one outcome: a success followed by an error, or two errors, fails here.
              EXPECT_EQ(told.size(), 1) << "one outcome, told once: " << run.result.report.toStdString();
              const QString outcome = told.value(0);
              QStringList stored;
              try {
                  stored = names(*openSuppliers(scratch.path()));
              } catch (const tz::os::ShowableError& error) {
                  ADD_FAILURE() << "the next start cannot open the table: " << error.what();
              }
              EXPECT_EQ(checkIntegrity(QDir(scratch.path()).filePath("Dostawcy.db")), "ok");
              // A told success must have the fourth row stored.
              if (outcome == kSaved) {
                  EXPECT_EQ(stored, kAfter);
                  return FaultOutcome::Succeeded;
              }
              // After a told error the table may hold either state, but nothing in between.
              EXPECT_TRUE(stored == kBefore || stored == kAfter) << stored.join(' ').toStdString();
              // SQLite keeps no errno of a failed sync of its journal: a full disk is then told as a
              // failing one, still the disk's fault
              const bool fullDiskTold = outcome.contains(QStringLiteral("brak miejsca na dysku"));
              const bool failingDiskTold =
                  outcome.contains(QStringLiteral("dysk zgłosił błąd odczytu lub zapisu"));
              // Under ENOSPC either message passes; every other injected fault, or a run with no
              // fault recorded, must be told as a failing disk.
              EXPECT_TRUE(run.fault && run.fault->errorCode == ENOSPC ? fullDiskTold || failingDiskTold
                                                                      : failingDiskTold)
                  << outcome.toStdString();
              // The message must not carry the English word error from SQLite or the system.
              EXPECT_FALSE(outcome.contains(QStringLiteral("error"), Qt::CaseInsensitive))
                  << outcome.toStdString();
              return FaultOutcome::ErrorTold;
          },
          {IoKind::Write, IoKind::Sync, IoKind::Create, IoKind::Truncate, IoKind::Close, IoKind::Unlink},
          {EIO, ENOSPC},
          {FaultMode::Once, FaultMode::ForGood},
          true}});
}

} // namespace
