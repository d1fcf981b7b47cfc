#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/shell/ProgramStart.h"
#include "platform/forms/MessageLog.h"
#include "tests/app/support/FaultedProgram.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/DataFileWriter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kCopied = QStringLiteral("KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO");
const QString kRestored = QStringLiteral("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM ");
const QString kPartlyRestored =
    QStringLiteral("FOLDER DANYCH ODTWORZONY TYLKO CZĘŚCIOWO - PONÓW ODTWARZANIE DANYCH Z ARCHIWUM");
constexpr const char* kDay = "01_03_2004";

void copyTo(QChar drive) {
    KopiowanieDanych->DyskDlaArchiwum->setDrive(drive);
    KopiowanieDanych->Kopiuj->click();
}

void restoreFromDriveC() {
    OdtwarzanieDanych->DyskDlaArchiwum->setDrive(u'c');
    OdtwarzanieDanych->KatalogDlaArchiwum->setDirectory(QStringLiteral("c:\\Talz\\Archiwum\\") + kDay);
    OdtwarzanieDanych->Odtworz->click();
}

struct ArchiveRow {
    int disketteFigure;
    qint64 size;
    bool operator==(const ArchiveRow&) const = default;
};

ArchiveRow archiveRow(const QString& dataFolder) {
    const auto rows = recoveredTable(dataFolder + QStringLiteral("/Parametry.db")).rows;
    if (rows.isEmpty())
        return {-1, -1};
    return {rows[0].value("IleDyskietek").toInt(), rows[0].value("RozmiarDanych").toLongLong()};
}

qint64 sizeOfFiles(const QString& folder) {
    qint64 total = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        total += file.size();
    return total;
}

// A data folder with suppliers and purchase lines, archived on each kind of drive (c for the restore,
// d and the diskette a holding the copy that the next one replaces) and changed since.
class ArchiveDiskFaultsTest : public FaultedProgramTest {
protected:
    ArchiveDiskFaultsTest() : FaultedProgramTest(QDate(2004, 3, 1)) {}

    void makeStart() override {
        tz::forms::MessageLog messages;
        ASSERT_TRUE(startProgram());
        for (int i = 1; i <= 3; ++i)
            changeStored(
                tree.dataPath("Dostawcy.db"),
                QStringLiteral("INSERT INTO Dostawcy(Numer, Symbol) VALUES(%1, 'DOSTAWCA %1')").arg(i));
        for (int i = 1; i <= 6; ++i)
            changeStored(tree.dataPath("Towary.DB"),
                         QStringLiteral("INSERT INTO Towary(Nazwa, Ilosc) VALUES('towar %1', %1)").arg(i));
        for (QChar drive : {u'c', u'd', u'a'}) {
            messages.clear();
            copyTo(drive);
            ASSERT_EQ(messages.texts(), QStringList{kCopied}) << drive.toLatin1();
        }
        changeStored(tree.dataPath("Dostawcy.db"), "UPDATE Dostawcy SET Symbol = 'PO KOPII' WHERE Numer = 2");
        changeStored(tree.dataPath("Towary.DB"), "DELETE FROM Towary WHERE Nazwa = 'towar 4'");
        shutDownProgram();
        tree.saveStart();
        m_live = contentOf(tree.dataPath());
        m_row = archiveRow(tree.dataPath());
        m_size = sizeOfFiles(tree.dataPath());
        m_archiveOnC = contentOf(tree.host(QStringLiteral("c/Talz/Archiwum/") + kDay));
        m_oldArchive = contentOf(tree.host(QStringLiteral("d/Archiwum/") + kDay));
    }

    // A copy told done has the live files in the archive folder and its figures in the parameters
    // row; one that failed leaves each archived file old, new or (on a diskette, wiped first) gone,
    // and the row as it was unless every file made it.
    FaultOutcome checkCopy(const FaultedRun& run, const QString& archiveFolder, int figure) {
        const QList<ToldBox> boxes = toldBoxes(run);
        expectCausesInPolish(run, boxes);
        expectNothingAfter(boxes, kCopied);
        const auto archived = contentOf(tree.host(archiveFolder));
        const ArchiveRow row = archiveRow(tree.dataPath());
        auto live = contentOf(tree.dataPath());
        live.remove("Parametry.db");
        auto liveBefore = m_live;
        liveBefore.remove("Parametry.db");
        EXPECT_EQ(differingFiles(live, liveBefore), QStringList());
        EXPECT_EQ(workingFiles(tree.host(archiveFolder)), QStringList());
        const bool whole = differingFiles(archived, m_live).isEmpty();
        const FaultOutcome outcome =
            wasShown(boxes, kCopied) ? FaultOutcome::Succeeded : FaultOutcome::ErrorTold;
        if (outcome == FaultOutcome::Succeeded) {
            EXPECT_TRUE(whole) << differingFiles(archived, m_live).join(u' ').toStdString();
            EXPECT_EQ(row, (ArchiveRow{figure, m_size}));
        } else {
            EXPECT_FALSE(boxes.isEmpty()) << "the failure is told";
            for (auto file = archived.begin(); file != archived.end(); ++file)
                EXPECT_TRUE(file.value() == m_live.value(file.key()) ||
                            file.value() == m_oldArchive.value(file.key()))
                    << file.key().toStdString();
            if (!whole) {
                EXPECT_EQ(row, m_row);
            }
        }
        expectNextStartOpens(tree.path());
        return outcome;
    }

    // A restore told done has the archive in the data folder; one that failed has every live file
    // as it was, or every one restored (a failure after the last of them went in place), unless it
    // says the folder is only partly restored, which only a disk that refuses every rename can bring
    // about. No copy is left beside the live files but one the disk refused to remove.
    FaultOutcome checkRestore(const FaultedRun& run) {
        const QList<ToldBox> boxes = toldBoxes(run);
        expectCausesInPolish(run, boxes);
        expectNothingAfter(boxes, kRestored);
        const auto live = contentOf(tree.dataPath());
        // a copy whose removal the disk refused is left for the next start, which removes it
        if (!run.fault || run.fault->kind != IoKind::Unlink) {
            EXPECT_EQ(workingFiles(tree.dataPath()), QStringList());
        }
        EXPECT_EQ(
            differingFiles(contentOf(tree.host(QStringLiteral("c/Talz/Archiwum/") + kDay)), m_archiveOnC),
            QStringList());
        FaultOutcome outcome = FaultOutcome::ErrorTold;
        if (wasShown(boxes, kRestored)) {
            outcome = FaultOutcome::Succeeded;
            EXPECT_EQ(differingFiles(live, m_archiveOnC), QStringList());
        } else if (wasShown(boxes, kPartlyRestored)) {
            EXPECT_TRUE(run.fault && run.fault->kind == IoKind::Rename &&
                        run.fault->mode == FaultMode::ForGood);
        } else {
            EXPECT_FALSE(boxes.isEmpty()) << "the failure is told";
            if (!differingFiles(live, m_archiveOnC).isEmpty()) {
                EXPECT_EQ(differingFiles(live, m_live), QStringList());
            }
        }
        expectNextStartOpens(tree.path());
        return outcome;
    }

    QMap<QString, QString> m_live, m_archiveOnC, m_oldArchive;
    ArchiveRow m_row{};
    qint64 m_size = 0;
};

TEST_F(ArchiveDiskFaultsTest, ACopyToAFolderIsToldDoneOnlyWhenWholeAndRecorded) {
    if (isFaultedRun())
        return runFaultedAction([] { copyTo(u'd'); });
    runLoop(programOperation("kopia do folderu", tree, [this](const FaultedRun& run) {
        return checkCopy(run, QStringLiteral("d/Archiwum/") + kDay, 0);
    }));
}

TEST_F(ArchiveDiskFaultsTest, ACopyToDiskettesIsToldDoneOnlyWhenWholeAndRecorded) {
    if (isFaultedRun())
        return runFaultedAction([] { copyTo(u'a'); });
    runLoop(programOperation("kopia na dyskietki", tree, [this](const FaultedRun& run) {
        return checkCopy(run, QStringLiteral("a/Archiwum"), 1);
    }));
}

TEST_F(ArchiveDiskFaultsTest, ARestoreReplacesEveryLiveFileOrNone) {
    if (isFaultedRun())
        return runFaultedAction(restoreFromDriveC);
    runLoop(
        programOperation("odtwarzanie", tree, [this](const FaultedRun& run) { return checkRestore(run); }));
}

} // namespace
