/*
 * Checks that each system error in kCauses reaches the user as its own Polish text. This must hold
 * whether the write failed in the program's own file layer or in the table engine. For every cause
 * and layer, the parent prepares one fault that fails writes for good. It then reruns this test as
 * a child with the layer's name as the operation. The child does the write with faults armed and
 * reports the message it caught, and the parent checks that report.
 */
#include "platform/db/Dbi.h"
#include "platform/db/Table.h"
#include "platform/os/Files.h"
#include "tests/support/FaultLoop.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace tz::db;

// An errno value, its symbolic name for the trace, and the Polish text it must be told by.
struct Cause {
    int errorCode;
    const char* name;
    const char* polish;
};

const Cause kCauses[] = {
    {EIO, "EIO", "dysk zgłosił błąd odczytu lub zapisu"},
    {ENOSPC, "ENOSPC", "brak miejsca na dysku"},
    {EROFS, "EROFS", "dysk jest tylko do odczytu"},
    {EACCES, "EACCES", "brak uprawnień dostępu"},
    {ENOENT, "ENOENT", "nie znaleziono pliku lub folderu"},
    {EDQUOT, "EDQUOT", "przekroczony przydział miejsca na dysku dla użytkownika"},
    {EFBIG, "EFBIG", "plik przekroczył największy rozmiar dozwolony na tym dysku"},
};

// The two ways a failed write reaches the user: a file the program writes itself, and a post the
// table engine commits.
void writeThroughFiles(const QString& folder) {
    tz::os::File file = tz::os::File::create(QDir(folder).filePath(QStringLiteral("Kopia.DB")));
    // Armed after the file is created, so only the write or close can meet the fault.
    armFaults();
    file.write("abc", 3);
    file.close();
}

void writeThroughEngine(const QString& folder) {
    Table table;
    table.setDatabaseName(folder);
    table.setTableName(QStringLiteral("Towary.DB"));
    table.fieldDefs() = {{"Numer", FieldType::AutoInc}, {"Symbol", FieldType::Alpha, 10}};
    table.indexDefs() = {{"", {"Numer"}, true}};
    table.createTable();
    table.open();
    // Armed after the table is created and opened, so the append, post or save meets the fault.
    armFaults();
    table.append();
    table.fieldByName("Symbol").setValue(QStringLiteral("A"));
    table.post();
    Check(DbiSaveChanges(&table));
}

// Every system error is told by its own cause in Polish, whichever layer met it, with no English
// words of the system or of SQLite in the message.
TEST(SystemCauseTest, EverySystemErrorIsToldByItsPolishCause) {
    if (isFaultedRun()) {
        try {
            if (faultedOperation() == QStringLiteral("files"))
                writeThroughFiles(faultFolder());
            else
                writeThroughEngine(faultFolder());
            // Reported when no error reached the child, which then fails the check on the Polish
            // text.
            reportFaultOutcome(QStringLiteral("no error"));
        } catch (const tz::os::ShowableError& error) {
            reportFaultOutcome(error.message());
        }
        disarmFaults();
        return;
    }
    if (const auto reason = IoFaults::unavailable())
        GTEST_SKIP() << reason->toStdString();
    QTemporaryDir scratch;
    IoFaults faults(scratch.path());
    for (const Cause& cause : kCauses)
        for (const QString& layer : {QStringLiteral("files"), QStringLiteral("engine")}) {
            SCOPED_TRACE(layer.toStdString() + " " + cause.name);
            QDir(faults.folder()).removeRecursively();
            QDir().mkpath(faults.folder());
            // Writes fail with this cause's errno and go on failing.
            faults.prepare(IoFault{IoKind::Write, 1, cause.errorCode, FaultMode::ForGood}, false);
            const FaultRunResult run = runThisTestAsChild(faults.environment(), layer);
            ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
            // At least one fault was injected, so the child really met the failure.
            EXPECT_GT(faults.injected(), 0);
            EXPECT_TRUE(run.report.contains(QString::fromUtf8(cause.polish))) << run.report.toStdString();
            // The system's own text for the errno, from strerror, must not appear.
            EXPECT_FALSE(run.report.contains(QString::fromLocal8Bit(std::strerror(cause.errorCode))))
                << run.report.toStdString();
            EXPECT_FALSE(run.report.contains(QStringLiteral("error"), Qt::CaseInsensitive))
                << run.report.toStdString();
            // Nor may the English word disk, in any case.
            EXPECT_FALSE(run.report.contains(QStringLiteral("disk"), Qt::CaseInsensitive))
                << run.report.toStdString();
        }
}

} // namespace
