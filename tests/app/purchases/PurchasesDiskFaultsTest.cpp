/*
 * Runs two program operations under injected disk faults and checks what each faulted run leaves
 * behind: creating the side table from the purchases window, and purging old purchase lines with a
 * pack. The fixture starts the program on a fixed day and inserts five dated lines straight into
 * Towary.DB. It then shuts the program down, saves that tree as the start, and snapshots every
 * other data file. Each test body has two roles. In a faulted run it only performs the action.
 * Otherwise it hands runLoop an operation built from its check method, which compares the boxes
 * shown to the user with the files found afterwards and returns a FaultOutcome.
 */
#include "app/purchases/TowaryTalz.h"
#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"
#include "app/shell/MeniTalz.h"
#include "app/shell/ProgramStart.h"
#include "platform/forms/MessageLog.h"
#include "platform/os/DayNumber.h"
#include "tests/app/support/FaultedProgram.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/DataFileWriter.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The checks use this box text to tell a successful creation from a failed one.
const QString kTableMade = QStringLiteral("Tablica została utworzona");

void createSideTable() {
    // The handler is registered before the menu click because the click opens a modal window, and
    // the button can only be pressed from inside it.
    whenModalShown([](QWidget*) { Towary->TworzTablice->click(); });
    Meni->SpeedButtonTowaryDostawcyClick(Meni);
}

// Lines older than two months go, with the pack after them.
void purgeOldLines() {
    // The Usuwanie button is pressed once the modal purge window shows, just as in
    // createSideTable.
    whenModalShown([](QWidget*) { UsuwaniePrzypisanychTowarow->Usuwanie->click(); });
    Meni->UsuwanietowarwzlatpoprzednichClick(Meni->Usuwanietowarwzlatpoprzednich);
}

// The names are sorted, so the comparison does not depend on the order of the recovered rows.
QStringList lineNames(const RecoveredTable& towary) {
    QStringList names;
    for (const QVariantMap& row : towary.rows)
        names << row.value("Nazwa").toString();
    names.sort();
    return names;
}

bool sideTableRecorded(const QString& dataFolder) {
    const auto rows = recoveredTable(dataFolder + QStringLiteral("/Parametry.db")).rows;
    // The side table counts as recorded only when Parametry.db has a first row whose Par1 is
    // nonzero; an empty table counts as not recorded.
    return !rows.isEmpty() && rows[0].value("Par1").toInt() != 0;
}

// Purchase lines of past years and of the last weeks, on 15 January 2025.
class PurchasesDiskFaultsTest : public FaultedProgramTest {
protected:
    // With today fixed at 15 January 2025, the two-month purge deletes up to 31 October 2024. So
    // "stary 3" (31 October) goes and "nowy 1" (1 November) stays.
    PurchasesDiskFaultsTest() : FaultedProgramTest(QDate(2025, 1, 15)) {}

    void makeStart() override {
        const tz::forms::MessageLog messages;
        ASSERT_TRUE(startProgram());
        const QList<QPair<QString, QDate>> lines{
            {"stary 1", QDate(2023, 5, 2)}, {"stary 2", QDate(2024, 2, 11)}, {"stary 3", QDate(2024, 10, 31)},
            {"nowy 1", QDate(2024, 11, 1)}, {"nowy 2", QDate(2025, 1, 14)},
        };
        // Each line goes into the stored file by SQL, with DataZakupu written as the day number of
        // its date and Ilosc as 1.
        for (const auto& [name, day] : lines)
            changeStored(tree.dataPath("Towary.DB"),
                         QStringLiteral("INSERT INTO Towary(Nazwa, DataZakupu, Ilosc) VALUES('%1', %2, 1)")
                             .arg(name)
                             .arg(tz::os::toDayNumber(day)));
        // The program is shut down before the tree is saved as the start.
        shutDownProgram();
        tree.saveStart();
        // The snapshot leaves out the two files the operations are allowed to change.
        m_others = contentOf(tree.dataPath());
        m_others.remove("Towary.DB");
        m_others.remove("Parametry.db");
    }

    // Every other table is as it was.
    void expectOthersUntouched() {
        auto others = contentOf(tree.dataPath());
        others.remove("Towary.DB");
        others.remove("Parametry.db");
        // The side table and its .creating file may appear during a run, so they are left out as
        // well.
        others.remove("TowaryRaport.db");
        others.remove("TowaryRaport.db.creating");
        EXPECT_EQ(differingFiles(others, m_others), QStringList());
    }

    // Made and recorded when told so; otherwise neither the file nor the record is there.
    FaultOutcome checkSideTable(const FaultedRun& run) {
        const QList<ToldBox> boxes = toldBoxes(run);
        expectCausesInPolish(run, boxes);
        // No box may follow the success box.
        expectNothingAfter(boxes, kTableMade);
        expectOthersUntouched();
        const QString file = tree.dataPath("TowaryRaport.db");
        FaultOutcome outcome = FaultOutcome::ErrorTold;
        // Success is judged only by whether the success box was shown. In that case the file must
        // have the 14 columns and be recorded in Parametry.db.
        if (wasShown(boxes, kTableMade)) {
            outcome = FaultOutcome::Succeeded;
            EXPECT_EQ(queryStored(file, "SELECT count(*) AS n FROM pragma_table_info('TowaryRaport')")
                          .value(0)
                          .value("n")
                          .toInt(),
                      14);
            EXPECT_TRUE(sideTableRecorded(tree.dataPath()));
        } else {
            EXPECT_FALSE(boxes.isEmpty()) << "the failure is told\n" << run.result.output.toStdString();
            // only a disk that refuses every removal keeps the table of a failed creation
            if (!run.fault || run.fault->kind != IoKind::Unlink || run.fault->mode != FaultMode::ForGood)
                for (const QString& left : {file, file + QStringLiteral(".creating")}) {
                    EXPECT_FALSE(QFileInfo::exists(left)) << "a table of a failed creation is left";
                }
        }
        // In every run, successful or not, no working files may be left in the data folder.
        EXPECT_EQ(workingFiles(tree.dataPath()), QStringList());
        expectNextStartOpens(tree.path());
        // a record the disk kept against the failure is put right by the start's own look
        EXPECT_EQ(sideTableRecorded(tree.dataPath()), QFileInfo::exists(file));
        return outcome;
    }

    // Told done, only the recent lines are left; told failed, the lines left lie between the old
    // state and the new one: deletions made stay, no recent line goes.
    FaultOutcome checkPurge(const FaultedRun& run) {
        const QList<ToldBox> boxes = toldBoxes(run);
        expectCausesInPolish(run, boxes);
        expectOthersUntouched();
        const RecoveredTable towary = recoveredTable(tree.dataPath("Towary.DB"));
        EXPECT_EQ(towary.integrity, "ok");
        const QStringList left = lineNames(towary);
        const QStringList recent{"nowy 1", "nowy 2"};
        // The purge counts as done only when the single box shown was the question. Any other box
        // means an error was reported.
        const bool onlyTheQuestion = boxes.size() == 1 && boxes[0].kind == tz::forms::BoxKind::Question;
        if (onlyTheQuestion) {
            // After a successful purge, exactly the two recent lines remain.
            EXPECT_EQ(left, recent);
        }
        // In every run both recent lines survive, so a fault never makes the purge delete too
        // much.
        for (const QString& line : recent)
            EXPECT_TRUE(left.contains(line)) << line.toStdString();
        expectNextStartOpens(tree.path());
        return onlyTheQuestion ? FaultOutcome::Succeeded : FaultOutcome::ErrorTold;
    }

    QMap<QString, QString> m_others;
};

TEST_F(PurchasesDiskFaultsTest, TheSideTableIsToldMadeOnlyWhenMadeAndRecordedAndLeftNowhereElse) {
    if (isFaultedRun())
        return runFaultedAction(createSideTable);
    // Each faulted run of the creation is judged by checkSideTable, and runLoop receives the
    // outcome.
    runLoop(programOperation("tablica pomocnicza", tree,
                             [this](const FaultedRun& run) { return checkSideTable(run); }));
}

TEST_F(PurchasesDiskFaultsTest, APurgeWithPackKeepsTheRecentLinesAndAWholeTable) {
    if (isFaultedRun())
        return runFaultedAction(purgeOldLines);
    // Each faulted run of the purge is judged by checkPurge.
    runLoop(programOperation("usuwanie z pakowaniem", tree,
                             [this](const FaultedRun& run) { return checkPurge(run); }));
}

} // namespace
