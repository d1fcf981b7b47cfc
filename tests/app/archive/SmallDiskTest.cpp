/*
 * Runs copy and restore against small tmpfs mounts that fill up, placed either over the archive
 * drive's host folder or over the data folder itself. A test is skipped when the mount cannot be
 * made. Each subclass mounts in beforeStart; the data-disk one then rewrites the data files into
 * the new mount. Tests check the boxes shown, the IleDyskietek and RozmiarDanych parameters, and
 * that no archived file holds only part of its content.
 */
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "platform/os/DiskSpace.h"
#include "tests/app/archive/ArchiveFixture.h"

#include <QDir>
#include <memory>

namespace {

using tz::forms::Answer;
using tz::forms::BoxKind;

// The archive drive (or the data folder) on a small tmpfs, so that it fills up.
class SmallDiskTest : public ArchiveFixture {
protected:
    // GTEST_SKIP returns only from this helper, so a caller that goes on afterwards must check
    // IsSkipped, as FullDataDiskTest does.
    void mountSmall(const QString& hostFolder, const QString& size) {
        disk = std::make_unique<SmallDisk>();
        const QString reason = disk->mount(hostFolder, size);
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
    }

    // Every file present in the archive must equal its source byte for byte, while absent files
    // are not checked. A copy that stopped early passes; a truncated file fails.
    static void expectNoPartialFile(const QString& archiveFolder, const QMap<QString, QByteArray>& data) {
        const auto archived = filesOf(archiveFolder);
        for (auto it = archived.begin(); it != archived.end(); ++it)
            EXPECT_EQ(it.value(), data.value(it.key())) << it.key().toStdString();
    }

    // The fixture is torn down first, so the program lets go of its files before the disk object
    // under them is destroyed.
    void TearDown() override {
        ArchiveFixture::TearDown();
        disk.reset();
    }

    std::unique_ptr<SmallDisk> disk;
};

class FullArchiveDiskTest : public SmallDiskTest {
protected:
    void beforeStart() override {
        // A 60 KiB note on a 32k disk makes sure the data cannot fit.
        writeFile(dataPath("notatka.txt"), QByteArray(60 * 1024, 'n'));
        mountSmall(host("d"), "32k");
    }
};

// With no archive folder yet, this is a first copy and the space question is asked. The dated
// folder is still made but left empty, and neither parameter is recorded.
TEST_F(FullArchiveDiskTest, FirstCopyAsksAboutSpaceAndNoLeavesTheNewFoldersEmpty) {
    copyTo(u'd');
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, "Kontynuować");
    EXPECT_EQ(messages.messages()[0].text, "ZA MAŁO MIEJSCA NA WYBRANYM DYSKU DLA KOPII PLIKÓW DANYCH");
    EXPECT_TRUE(QFileInfo(host("d/Archiwum/") + kDay).isDir());
    EXPECT_TRUE(filesOf(host("d/Archiwum/") + kDay).isEmpty());
    EXPECT_EQ(parameter("IleDyskietek"), 0);
    EXPECT_EQ(parameter("RozmiarDanych"), 0);
}

TEST_F(FullArchiveDiskTest, LaterCopyStopsAtTheFileThatDoesNotFitAndLeavesNoPartOfIt) {
    // An existing Archiwum makes this a later copy, which asks nothing and stops at the first file
    // that does not fit.
    QDir().mkpath(host("d/Archiwum"));
    const auto data = filesOf(dataPath());
    copyTo(u'd');
    EXPECT_EQ(messages.texts(), QStringList{"NIEPEŁNA KOPIA PROGRAMU"})
        << "no question on an existing archive";
    expectNoPartialFile(host("d/Archiwum/") + kDay, data);
    EXPECT_LT(filesOf(host("d/Archiwum/") + kDay).size(), data.size());
    EXPECT_EQ(parameter("RozmiarDanych"), 0);
    expectIdle(*KopiowanieDanych, KopiowanieDanych->Kopiuj);
}

class SmallDisketteTest : public SmallDiskTest {
protected:
    void beforeStart() override { mountSmall(host("a"), "64k"); }

    // The expected minimum is data KiB divided by diskette KiB, plus 1, in integer division. For
    // example, 150 KiB on a 64 KiB diskette gives 150 / 64 + 1 = 3, and exactly 128 KiB still
    // gives 3.
    QString disketteCount() const {
        const qint64 dataKb = sizeOf(filesOf(dataPath())) / 1024;
        return QStringLiteral("ILOŚĆ DYSKIETEK DO WYKONANIA KOPII BAZY MIN ") +
               QString::number(dataKb / (tz::os::diskSize(u'a') / 1024) + 1);
    }
};

TEST_F(SmallDisketteTest, CopyGoesOnOntoFurtherDiskettesAndRecordsHowMany) {
    const auto data = filesOf(dataPath());
    const QString count = disketteCount();
    // Enough Yes answers are queued for the opening question and every diskette prompt.
    for (int i = 0; i < 20; ++i)
        messages.answerNext(Answer::Yes);
    copyTo(u'a');
    const QStringList texts = messages.texts();
    ASSERT_GE(texts.size(), 4) << texts.join("\n").toStdString();
    EXPECT_EQ(texts[0], count);
    EXPECT_EQ(texts[1], "TWORZYMY KOPIE BAZY NA DYSKIETKACH ??");
    EXPECT_EQ(texts[2], "PROSZĘ WŁOŻYĆ DYSKIETKĘ 2");
    EXPECT_EQ(texts.last(), "KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO");
    const int diskettes = parameter("IleDyskietek");
    EXPECT_GE(diskettes, 2);
    // The last diskette used is prompted for exactly once, and the recorded size equals the whole
    // data folder.
    EXPECT_EQ(texts.count(QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ ") + QString::number(diskettes)), 1);
    EXPECT_EQ(parameter("RozmiarDanych"), sizeOf(data));
    expectNoPartialFile(host("a/Archiwum"), data);
}

TEST_F(SmallDisketteTest, NoAtThePromptForTheSecondDisketteEndsTheCopyQuietly) {
    // The single Yes answers only the opening question. The prompt for diskette 2 gets no queued
    // answer, so the copy ends with nothing recorded.
    messages.answerNext(Answer::Yes);
    copyTo(u'a');
    const QStringList texts = messages.texts();
    ASSERT_EQ(texts.size(), 3) << texts.join("\n").toStdString();
    EXPECT_EQ(texts[2], "PROSZĘ WŁOŻYĆ DYSKIETKĘ 2");
    EXPECT_EQ(parameter("IleDyskietek"), 0);
    expectIdle(*KopiowanieDanych, KopiowanieDanych->Kopiuj);
}

TEST_F(SmallDisketteTest, AFileLargerThanAnEmptyDisketteStopsTheCopy) {
    // An 80 KiB file cannot fit even on an empty 64k diskette, so the copy stops and leaves no
    // file in the archive.
    writeFile(dataPath("Aduzy.txt"), QByteArray(80 * 1024, 'd'));
    messages.answerNext(Answer::Yes);
    messages.answerNext(Answer::Yes);
    copyTo(u'a');
    EXPECT_EQ(messages.texts().last(), "Plik przekracza pojemność dyskietki - kopia przerwana")
        << messages.texts().join("\n").toStdString();
    EXPECT_EQ(parameter("IleDyskietek"), 0);
    EXPECT_TRUE(filesOf(host("a/Archiwum")).isEmpty());
}

// The data folder itself on a small disk: a restored file that does not fit there.
class FullDataDiskTest : public SmallDiskTest {
protected:
    void beforeStart() override {
        // Read before mounting because the mount hides the folder's files, which are then written
        // back into it.
        const auto data = filesOf(dataPath());
        mountSmall(dataPath(), "256k");
        if (IsSkipped())
            return;
        for (auto it = data.begin(); it != data.end(); ++it)
            writeFile(dataPath(it.key()), it.value());
    }
};

TEST_F(FullDataDiskTest, ARestoreThatFailsKeepsTheLiveFileWhole) {
    copyTo(u'd');
    ASSERT_EQ(messages.texts(), QStringList{"KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO"});
    messages.clear();
    const QByteArray live = readFile(dataPath("Wlasciciel.DB"));
    ASSERT_FALSE(live.isEmpty());
    // A 1 MiB archived file cannot fit on the 256k data disk, so its restore must fail.
    writeFile(host("d/Archiwum/") + kDay + "/Wlasciciel.DB", QByteArray(1024 * 1024, 'w'));
    OdtwarzanieDanych->DyskDlaArchiwum->setDrive(u'd');
    OdtwarzanieDanych->KatalogDlaArchiwum->setDirectory(QStringLiteral("d:\\Archiwum\\") + kDay);
    OdtwarzanieDanych->Odtworz->click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, BoxKind::ErrorDialog);
    // The live file is unchanged and no temporary file with the $$$ suffix is left; the table
    // still opens and the button is enabled again.
    EXPECT_EQ(readFile(dataPath("Wlasciciel.DB")), live);
    EXPECT_FALSE(filesOf(dataPath()).contains("Wlasciciel.DB.$$$"));
    ModulDanych1->TableWlasciciel->open();
    EXPECT_EQ(ModulDanych1->TableWlasciciel->recordCount(), 0);
    EXPECT_TRUE(OdtwarzanieDanych->Odtworz->isEnabled());
}

} // namespace
