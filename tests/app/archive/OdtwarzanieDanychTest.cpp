/*
 * Drives the restore window end to end on top of ArchiveFixture. Each test makes a copy through
 * the copy window and may change the live data after it. It then restores by choosing a drive and,
 * for a hard disk, a folder, and clicks the restore button. Finally it checks the boxes shown, the
 * live files and the open state of the tables. The recorder both collects shown texts and hands
 * out queued answers, so it is cleared between phases and answers are queued before the click that
 * asks.
 */
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "tests/app/archive/ArchiveFixture.h"

#include <QDir>
#include <QTest>

namespace {

using tz::forms::Answer;
using tz::forms::BoxKind;

class OdtwarzanieDanychTest : public ArchiveFixture {
protected:
    // Seeds a note whose text is overwritten by changeTheData, so reading it after a restore tells
    // whether the archived or the changed version is live.
    void beforeStart() override { writeFile(dataPath("notatka.txt"), "z archiwum"); }

    // Requires the copy to succeed, then empties the recorder so that later assertions see only
    // what the restore shows.
    void copyTo(QChar drive) {
        ArchiveFixture::copyTo(drive);
        ASSERT_EQ(messages.texts(), QStringList{"KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO"});
        messages.clear();
    }

    // A supplier added after the copy, and the note changed.
    void changeTheData() {
        // The archived data has no supplier, so supplierCount gives 1 before the restore and 0
        // after a successful one.
        tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
        suppliers.open();
        suppliers.append();
        suppliers.setFieldValue("Symbol", QStringLiteral("NOWY"));
        suppliers.post();
        suppliers.close();
        ModulDanych1->TableParametry->close(); // commits the copy's parameters row
        writeFile(dataPath("notatka.txt"), "po kopii");
    }

    // An empty folder leaves the folder list as the drive change set it, which is what the
    // diskette tests use.
    void restoreFrom(QChar drive, const QString& folder = QString()) {
        OdtwarzanieDanych->DyskDlaArchiwum->setDrive(drive);
        if (!folder.isEmpty())
            OdtwarzanieDanych->KatalogDlaArchiwum->setDirectory(folder);
        OdtwarzanieDanych->Odtworz->click();
    }

    // The table is closed afterwards whatever state it was in, so a count does not keep a cursor
    // on the file the restore replaces.
    static int supplierCount() {
        tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
        suppliers.open();
        const int count = suppliers.recordCount();
        suppliers.close();
        return count;
    }

    // Binds the fixture's idle check to the restore window and its button.
    void expectIdle() { ArchiveFixture::expectIdle(*OdtwarzanieDanych, OdtwarzanieDanych->Odtworz); }
};

TEST_F(OdtwarzanieDanychTest, RestoreFromADatedFolderReplacesTheLiveFiles) {
    copyTo(u'c');
    changeTheData();
    ASSERT_EQ(supplierCount(), 1);
    // Both tables are deliberately left open here so that the restore has to close them itself.
    ModulDanych1->TableDostawcy->open();
    ModulDanych1->TableParametry->open();
    restoreFrom(u'c', QStringLiteral("c:\\Talz\\Archiwum\\") + kDay);
    EXPECT_EQ(messages.texts(), QStringList{"ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM "});
    // The live folder must match the dated archive exactly, so any file beside them makes the list
    // non-empty.
    EXPECT_EQ(restoredDifferences(dataPath(), dataPath("../Archiwum/") + kDay), QStringList())
        << "no temporary file is left beside them";
    EXPECT_FALSE(ModulDanych1->TableDostawcy->active());
    EXPECT_FALSE(ModulDanych1->TableParametry->active()) << "read and closed before anything is replaced";
    EXPECT_EQ(supplierCount(), 0);
    // A table of another window stays open across the restore and sees the replaced file only
    // after a refresh, as shown by its count of 0.
    tz::db::Table& units = *JednostkiMiarTalerzan->TableJednostkiMiar;
    ASSERT_TRUE(units.active()) << "its file was replaced under it";
    units.refresh();
    EXPECT_EQ(units.recordCount(), 0);
    expectIdle();
    // After the restore the folder list is back on the program's folder.
    EXPECT_EQ(OdtwarzanieDanych->KatalogDlaArchiwum->directory(), "c:\\Talz");
    expectProgressCleared(*OdtwarzanieDanych);
}

// Only a dated folder under Archiwum counts as an archive; the program folder, a subfolder of it
// and a foreign folder holding a data file are all refused, and the Archiwum root gets its own
// message.
TEST_F(OdtwarzanieDanychTest, OnlyAnArchiveFolderIsRestoredFrom) {
    copyTo(u'd');
    QDir().mkpath(host("c/Talz/Inne"));
    QDir().mkpath(host("d/Dane"));
    writeFile(host("d/Dane/notatka.txt"), "obce");
    changeTheData();
    // Snapshot taken after the changes, so every refused case must leave the changed files exactly
    // as they are.
    const auto live = filesOf(dataPath());
    const struct {
        QChar drive;
        const char* folder;
        const char* message;
    } cases[] = {
        {u'c', "c:\\Talz", "TO NIE JEST KATALOG ARCHIWUM"},
        {u'c', "c:\\Talz\\Inne", "TO NIE JEST KATALOG ARCHIWUM"},
        {u'd', "d:\\Dane", "TO NIE JEST KATALOG ARCHIWUM"},
        {u'd', "d:\\Archiwum", "NIE MOZNA KOPIOWAĆ KATALOGÓW - KLIKNIJ DWA RAZY WYBRANY KATALOG"},
    };
    for (const auto& c : cases) {
        messages.clear();
        restoreFrom(c.drive, c.folder);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.folder;
        EXPECT_EQ(differences(filesOf(dataPath()), live), QStringList()) << c.folder;
        expectIdle();
    }
}

// No folder is given: on a diskette drive the archive folder of the drive itself is restored.
TEST_F(OdtwarzanieDanychTest, RestoreFromOneDiskette) {
    copyTo(u'a');
    changeTheData();
    restoreFrom(u'a');
    EXPECT_EQ(messages.texts(), QStringList{"ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM "});
    EXPECT_EQ(restoredDifferences(dataPath(), host("a/Archiwum")), QStringList());
    EXPECT_EQ(supplierCount(), 0);
    expectIdle();
}

// An extra file on the diskette makes the total differ from what the copy recorded: it is still
// restored, but the result is reported as incomplete.
TEST_F(OdtwarzanieDanychTest, DisketteWhoseFilesDifferFromTheRecordedSizeIsRestoredButReportedIncomplete) {
    copyTo(u'a');
    writeFile(host("a/Archiwum/dodatkowy.txt"), "spoza kopii");
    restoreFrom(u'a');
    EXPECT_EQ(messages.texts(), QStringList{"NIEPEŁNE ODTWORZENIE DANYCH "});
    EXPECT_EQ(readFile(dataPath("dodatkowy.txt")), "spoza kopii");
}

// The copy went to d, so no diskette copy is recorded and a diskette archive made by hand is
// refused; the live note keeps its changed text.
TEST_F(OdtwarzanieDanychTest, NoDisketteCopyRecordedRestoresNothingFromDiskettes) {
    copyTo(u'd');
    QDir().mkpath(host("a/Archiwum"));
    writeFile(host("a/Archiwum/notatka.txt"), "z dyskietki");
    changeTheData();
    restoreFrom(u'a');
    EXPECT_EQ(messages.texts(),
              QStringList{"PROBLEMY ODTWORZENIA DANYCH Z DYSKIETKI - ODTWÓRZ Z DYSKU TWARDEGO"});
    EXPECT_EQ(readFile(dataPath("notatka.txt")), "po kopii");
}

TEST_F(OdtwarzanieDanychTest, EmptyDriveAsksForTheDisketteUntilTheAnswerIsNo) {
    copyTo(u'a');
    changeTheData();
    unmap(u'a');
    OdtwarzanieDanych->DyskDlaArchiwum->setDrive(u'a'); // the drive cannot be read: the platform's box
    messages.clear();
    // One Yes repeats the prompt and the No ends it, so exactly two identical questions are
    // expected and nothing is restored.
    messages.answerNext(Answer::Yes);
    messages.answerNext(Answer::No);
    OdtwarzanieDanych->Odtworz->click();
    ASSERT_EQ(messages.messages().size(), 2) << messages.texts().join("\n").toStdString();
    for (const tz::forms::Message& m : messages.messages()) {
        EXPECT_EQ(m.kind, BoxKind::Question);
        EXPECT_EQ(m.caption, "ODTWARZAMY");
        EXPECT_EQ(m.text, "PROSZĘ WŁOŻYĆ DYSKIETKĘ ");
    }
    EXPECT_EQ(readFile(dataPath("notatka.txt")), "po kopii");
    expectIdle();
}

// Enter in any of the three lists must not trigger the restore button, even though that button had
// the focus before.
TEST_F(OdtwarzanieDanychTest, EnterInAListStartsNothing) {
    OdtwarzanieDanych->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(OdtwarzanieDanych));
    OdtwarzanieDanych->Odtworz->setFocus(); // the button last used
    ASSERT_TRUE(OdtwarzanieDanych->Odtworz->hasFocus());
    for (QWidget* list :
         std::initializer_list<QWidget*>{OdtwarzanieDanych->PlikiArchiwum, OdtwarzanieDanych->Pliki,
                                         OdtwarzanieDanych->KatalogDlaArchiwum}) {
        list->setFocus();
        ASSERT_TRUE(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Return);
    }
    // No message means nothing was started; the window staying visible means Enter did not close
    // it either.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_TRUE(OdtwarzanieDanych->isVisible());
    OdtwarzanieDanych->hide();
}

TEST_F(OdtwarzanieDanychTest, AFileNameThatLeavesTheDataFolderIsNotRestored) {
    copyTo(u'c');
    // On the host the backslash is part of this one file's name, so it could reach the folder
    // above the data folder only by being read as a separator.
    writeFile(dataPath("../Archiwum/") + kDay + "/..\\Wlamanie.txt", "x");
    restoreFrom(u'c', QStringLiteral("c:\\Talz\\Archiwum\\") + kDay);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, BoxKind::ErrorDialog);
    // One error dialog is expected and nothing may appear above the data folder.
    EXPECT_FALSE(QFileInfo::exists(host("c/Talz/Wlamanie.txt")));
    expectIdle();
}

} // namespace
