#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "platform/os/Drives.h"
#include "tests/app/archive/ArchiveFixture.h"
#include "tests/support/DurabilityCheck.h"
#include "tests/support/MarkedBoxes.h"
#include "tests/support/Printers.h"

#include <QDir>

namespace {

using tz::forms::Answer;

const QString kCopied = QStringLiteral("KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO");
const QString kRestored = QStringLiteral("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM ");

// Each test runs twice: recorded from outside under strace, and as the recorded driver, which does
// the work with every box leaving a mark in the trace. What the windows report done must then be on
// the disk, whatever a power cut right after the box could take back.
class DurableArchiveTest : public ArchiveFixture {
protected:
    void beforeStart() override { writeFile(dataPath("notatka.txt"), QByteArray(3000, 'n')); }

    void expectOnly(const QString& text) {
        EXPECT_EQ(messages.texts(), QStringList{text});
        messages.clear();
    }

    void copyTo(QChar drive) {
        ArchiveFixture::copyTo(drive);
        ModulDanych1->TableParametry->close(); // commits the copy's parameters row
    }

    // The archive of drive c made, then the data changed, so that the restore replaces something.
    void archiveAndChange() {
        copyTo(u'c');
        expectOnly(kCopied);
        writeFile(dataPath("notatka.txt"), "po kopii");
    }

    void restore() {
        markTraceStart();
        const MarkedBoxes marks;
        restoreFromTheArchive();
        expectOnly(kRestored);
    }
};

TEST_F(DurableArchiveTest, CopyToAFolderIsOnTheDiskBeforeItIsReportedDone) {
    if (!isTraceDriver())
        return expectDurableBefore({kCopied});
    markTraceStart();
    const MarkedBoxes marks;
    copyTo(u'd');
    expectOnly(kCopied);
}

// Drive d in the recorded run's own folder, where the recorder can name its paths before the run.
void mapDriveDInTheRunFolder() {
    const QString folder = qEnvironmentVariable("TMPDIR") + QStringLiteral("/d");
    QDir().mkpath(folder);
    tz::os::DriveMap map = tz::os::drives();
    map.set(u'd', folder);
    tz::os::setDrives(map);
}

// A sync that fails is a failed copy, never a success.
TEST_F(DurableArchiveTest, ACopyWhoseFolderCannotBeSyncedIsReportedIncomplete) {
    if (!isTraceDriver()) {
        if (const std::optional<QString> reason = FsRecorder::unavailable())
            GTEST_SKIP() << reason->toStdString();
        FsRecorder recorder;
        recorder.addStraceOptions({QStringLiteral("-P"),
                                   recorder.folder() + QStringLiteral("/d/Archiwum/") + kDay,
                                   QStringLiteral("-e"), QStringLiteral("inject=fsync:error=EIO")});
        const RecordedRun run = recorder.runThisTest();
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        return;
    }
    mapDriveDInTheRunFolder();
    copyTo(u'd');
    expectOnly(QStringLiteral("NIEPEŁNA KOPIA PROGRAMU"));
}

// Tables written into the live files in place, and a file that is no table put in place of the old one.
TEST_F(DurableArchiveTest, RestoreByCopyingIntoTheTablesIsOnTheDiskBeforeItIsReportedDone) {
    if (!isTraceDriver())
        return expectDurableBefore({kRestored});
    archiveAndChange();
    restore();
}

// A live table SQLite cannot open takes the archived file by rename.
TEST_F(DurableArchiveTest, RestoreByRenameIsOnTheDiskBeforeItIsReportedDone) {
    if (!isTraceDriver())
        return expectDurableBefore({kRestored});
    archiveAndChange();
    ModulDanych1->TableDostawcy->close();
    writeFile(dataPath("Dostawcy.db"), "uszkodzona tabela");
    restore();
    EXPECT_EQ(readFile(dataPath("Dostawcy.db")).left(15), "SQLite format 3");
}

// Diskettes that fill up, so that the copy asks for the next one.
class DurableDisketteTest : public DurableArchiveTest {
protected:
    void beforeStart() override {
        DurableArchiveTest::beforeStart();
        const QString reason = m_diskette.mount(host("a"), QStringLiteral("64k"));
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
    }

    SmallDisk m_diskette;
};

TEST_F(DurableDisketteTest, EachDisketteIsOnTheDiskBeforeTheNextIsAskedFor) {
    if (!isTraceDriver())
        return expectDurableBefore({kCopied, QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ")});
    for (int i = 0; i < 20; ++i)
        messages.answerNext(Answer::Yes);
    markTraceStart();
    const MarkedBoxes marks;
    copyTo(u'a');
    EXPECT_EQ(messages.texts().last(), kCopied);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ 2")));
}

} // namespace
