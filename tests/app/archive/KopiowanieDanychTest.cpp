/*
 * Tests of the copy window: the archive name of a day, the folder chosen for each kind of drive,
 * copies to hard disks and diskettes, the space check and its boxes, block progress, and the reset
 * when the window is left. Each test runs against a started program whose data folder also holds a
 * file that is not a table.
 */
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "platform/os/Errors.h"
#include "tests/app/archive/ArchiveFixture.h"

#include <QDir>
#include <QTest>

namespace {

using tz::forms::Answer;
using tz::forms::BoxKind;

TEST(NazwaArchiwumTest, DayMonthAndYearJoinedByUnderscores) {
    // Day and month are zero-padded to two digits.
    EXPECT_EQ(NazwaArchiwum(QDate(2003, 5, 14)), "14_05_2003");
    EXPECT_EQ(NazwaArchiwum(QDate(2004, 3, 1)), "01_03_2004");
    EXPECT_EQ(NazwaArchiwum(QDate(1999, 12, 31)), "31_12_1999");
}

class KopiowanieDanychTest : public ArchiveFixture {
protected:
    // A file that is not a table, so the tests show that the copy takes every file, not only
    // tables.
    void beforeStart() override { writeFile(dataPath("notatka.txt"), "nie tabela"); }

    void expectIdle() {
        ArchiveFixture::expectIdle(*KopiowanieDanych, KopiowanieDanych->Kopiuj);
        expectProgressCleared(*KopiowanieDanych);
    }
};

TEST_F(KopiowanieDanychTest, ArchiveFoldersOfEachKindOfDrive) {
    // Drive c is the program's own drive, so its archive sits under c:\Talz; d gets Archiwum plus
    // a day folder; the diskette a gets Archiwum with no day folder. The data folder is the same
    // in every case.
    const struct {
        QChar drive;
        const char* folder;
        bool sameDrive, diskette;
    } cases[] = {
        {u'c', "c:\\Talz\\Archiwum\\01_03_2004\\", true, false},
        {u'd', "d:\\Archiwum\\01_03_2004\\", false, false},
        {u'a', "a:\\Archiwum\\", false, true},
    };
    for (const auto& c : cases) {
        KopiowanieDanych->DyskDlaArchiwum->setDrive(c.drive);
        const ArchivePaths paths = KopiowanieDanych->archivePaths();
        EXPECT_EQ(paths.copyFolder, c.folder);
        EXPECT_EQ(paths.sameDrive, c.sameDrive) << c.folder;
        EXPECT_EQ(paths.diskette, c.diskette) << c.folder;
        EXPECT_EQ(paths.dataFolder, "c:\\Talz\\Dane_bar\\");
    }
}

TEST_F(KopiowanieDanychTest, CopyToAHardDiskTakesEveryFileAndRecordsTheSize) {
    for (QChar drive : {u'c', u'd'}) {
        // The tables are opened before each copy, so that the test can see which ones the copy
        // closes: Towary and Dostawcy end up closed, while Wlasciciel stays open.
        ModulDanych1->TableTowary->open();
        ModulDanych1->TableDostawcy->open();
        ModulDanych1->TableWlasciciel->open();
        messages.clear();
        // On the second pass Parametry is still open from the first copy, and flushing puts its
        // row on the disk so the snapshot below matches what the copy reads.
        if (ModulDanych1->TableParametry->active())
            ModulDanych1->TableParametry->flush(); // the row the first copy wrote, as the copy sees it
        // The snapshot is taken before the copy, so it holds what the archive must contain.
        const auto data = withoutWorkingFiles(filesOf(dataPath()));
        copyTo(drive);
        EXPECT_EQ(messages.texts(), QStringList{"KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO"});
        // For c the archive sits beside the data folder; for d it sits under the d tree.
        const QString folder = drive == u'c' ? dataPath("../Archiwum/") + kDay : host("d/Archiwum/") + kDay;
        EXPECT_EQ(differences(filesOf(folder), data), QStringList()) << folder.toStdString();
        EXPECT_TRUE(data.contains("notatka.txt"));
        EXPECT_EQ(parameter("IleDyskietek"), 0);
        // The recorded size is the byte sum of the snapshot, and a hard disk copy records zero
        // diskettes.
        EXPECT_EQ(parameter("RozmiarDanych"), sizeOf(data));
        EXPECT_FALSE(ModulDanych1->TableTowary->active());
        EXPECT_FALSE(ModulDanych1->TableDostawcy->active());
        EXPECT_TRUE(ModulDanych1->TableWlasciciel->active()) << "the other tables stay as they are";
        EXPECT_TRUE(ModulDanych1->TableParametry->active()) << "left open after the write";
        expectIdle();
        EXPECT_EQ(KopiowanieDanych->DyskDlaArchiwum->drive(), u'c') << "the archive side is reset";
        EXPECT_EQ(KopiowanieDanych->KatalogDlaArchiwum->directory(), "c:\\Talz");
        EXPECT_EQ(KopiowanieDanych->LicznikZbiorow, data.size());
    }
}

TEST_F(KopiowanieDanychTest, SecondCopyOfTheDayReplacesTheFirstWithoutAskingAboutSpace) {
    copyTo(u'd');
    // Longer content, yet the second copy into the same day folder raises no space question.
    writeFile(dataPath("notatka.txt"), "druga wersja, dłuższa");
    messages.clear();
    copyTo(u'd');
    EXPECT_EQ(messages.texts(), QStringList{"KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO"});
    auto archived = filesOf(host("d/Archiwum/") + kDay);
    EXPECT_EQ(archived.value("notatka.txt"), QString("druga wersja, dłuższa").toUtf8());
    // the parameters row of the live folder takes this copy's figures only after the files are copied
    auto live = withoutWorkingFiles(filesOf(dataPath()));
    // The parameters file is left out on both sides because the live one is rewritten after the
    // files are copied.
    live.remove("Parametry.db");
    archived.remove("Parametry.db");
    EXPECT_EQ(differences(archived, live), QStringList());
}

TEST_F(KopiowanieDanychTest, SpaceCheckAsksOnlyWhereItMatters) {
    // Traced cases: with 100 kB free for 200 KiB on d and created true, a question is asked and
    // the answer decides the result; the same shortage with created false asks nothing and goes
    // on; 300 kB on c asks nothing; a diskette with 10 kB for 20 KiB shows an information box,
    // then a question, and No stops the copy; 30 kB asks nothing.
    const struct {
        qint64 freeKb, bytes;
        const char* folder;
        bool created;
        Answer answer;
        QStringList boxes;
        bool goOn;
    } cases[] = {
        {100,
         200 * 1024,
         "d:\\Archiwum\\01_03_2004\\",
         true,
         Answer::No,
         {"Kontynuować|ZA MAŁO MIEJSCA NA WYBRANYM DYSKU DLA KOPII PLIKÓW DANYCH"},
         false},
        {100,
         200 * 1024,
         "d:\\Archiwum\\01_03_2004\\",
         true,
         Answer::Yes,
         {"Kontynuować|ZA MAŁO MIEJSCA NA WYBRANYM DYSKU DLA KOPII PLIKÓW DANYCH"},
         true},
        {100, 200 * 1024, "d:\\Archiwum\\01_03_2004\\", false, Answer::No, {}, true},
        {300, 200 * 1024, "c:\\Talz\\Archiwum\\01_03_2004\\", true, Answer::No, {}, true},
        {10,
         20 * 1024,
         "a:\\Archiwum\\",
         false,
         Answer::No,
         {"OK|ILOŚĆ DYSKIETEK DO WYKONANIA KOPII BAZY MIN 1",
          "KOPIUJEMY|TWORZYMY KOPIE BAZY NA DYSKIETKACH ??"},
         false},
        {30, 20 * 1024, "a:\\Archiwum\\", false, Answer::No, {}, true},
    };
    for (const auto& c : cases) {
        messages.clear();
        // The answer is queued before the call; the cases that ask nothing still expect true.
        messages.answerNext(c.answer);
        EXPECT_EQ(SprawdzMiejsceNaKopie(c.freeKb, c.bytes, c.folder, c.created), c.goOn) << c.folder;
        QStringList boxes;
        for (const tz::forms::Message& m : messages.messages())
            boxes << (m.kind == BoxKind::Question ? m.caption : QStringLiteral("OK")) + u'|' + m.text;
        EXPECT_EQ(boxes, c.boxes) << c.folder << " free " << c.freeKb;
    }
}

TEST_F(KopiowanieDanychTest, CopyToADisketteEmptiesItsArchiveFolderFirst) {
    writeFile(host("a/Archiwum/stary.db"), "z poprzedniej kopii");
    // The read-only file cannot be removed, so its error box comes before the success box, and the
    // file stays beside the copied data.
    writeFile(host("a/Archiwum/chroniony.db"), "tylko do odczytu");
    QFile::setPermissions(host("a/Archiwum/chroniony.db"), QFile::ReadOwner);
    const auto data = filesOf(dataPath());
    copyTo(u'a');
    ASSERT_EQ(messages.messages().size(), 2) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(messages.messages()[0].kind, BoxKind::Error);
    EXPECT_EQ(messages.messages()[0].text, "Pliku chroniony.db NIE MOŻNA USUNĄĆ");
    EXPECT_EQ(messages.messages()[1].text, "KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO");
    auto expected = data;
    expected.insert("chroniony.db", "tylko do odczytu");
    EXPECT_EQ(differences(filesOf(host("a/Archiwum")), expected), QStringList());
    // All the data fits on one diskette.
    EXPECT_EQ(parameter("IleDyskietek"), 1);
    EXPECT_EQ(parameter("RozmiarDanych"), sizeOf(data));
    expectIdle();
    EXPECT_FALSE(KopiowanieDanych->Filtr->isEnabled()) << "disabled for a copy to diskettes";
}

TEST_F(KopiowanieDanychTest, NoDisketteInTheDriveEndsTheCopyIncomplete) {
    // The size recorded by this copy to d must survive the failed copy to b, whose drive has no
    // mapping.
    copyTo(u'd');
    const int size = parameter("RozmiarDanych");
    writeFile(dataPath("notatka.txt"), "zmieniona");
    messages.clear();
    copyTo(u'b');
    EXPECT_TRUE(messages.texts().contains("NIEPEŁNA KOPIA DANYCH PROGRAMU"))
        << messages.texts().join("\n").toStdString();
    EXPECT_EQ(parameter("RozmiarDanych"), size) << "the parameters row is unchanged";
    EXPECT_EQ(parameter("IleDyskietek"), 0);
    expectIdle();
}

TEST_F(KopiowanieDanychTest, AFileNameThatLeavesItsFolderIsNotCopied) {
    // The name holds backslashes that, read as a path of the program's drives, climb out of the
    // data folder; the copy reports itself incomplete, writes nothing outside the archive folder,
    // and the test expects zero recorded size.
    writeFile(dataPath("..\\..\\Wlamanie.txt"), "x");
    copyTo(u'd');
    EXPECT_EQ(messages.texts(), QStringList{"NIEPEŁNA KOPIA PROGRAMU"});
    EXPECT_FALSE(QFileInfo::exists(host("d/Wlamanie.txt")));
    EXPECT_FALSE(QFileInfo::exists(host("d/Archiwum/Wlamanie.txt")));
    EXPECT_EQ(parameter("RozmiarDanych"), 0);
    expectIdle();
}

// Records each new value a bar is painted with.
class PaintedValues : public QObject {
public:
    // The filter sees paint events of the bar and records its value only when it differs from the
    // last one recorded; returning false lets painting go on.
    explicit PaintedValues(QProgressBar* bar) : m_bar(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && (values.isEmpty() || values.last() != m_bar->value()))
            values << m_bar->value();
        return false;
    }
    QList<int> values;

private:
    QProgressBar* m_bar;
};

TEST_F(KopiowanieDanychTest, BlockCopyShowsItsProgressAfterEveryBlock) {
    // 1025 bytes replace an older blok.bin on the diskette, and the empty pusty.bin is copied
    // next.
    writeFile(dataPath("blok.bin"), QByteArray(1025, 'b'));
    writeFile(dataPath("pusty.bin"), {});
    writeFile(host("a/Archiwum/blok.bin"), "z poprzedniej kopii");
    // The window is shown and given time to paint, so paint events reach the filter.
    KopiowanieDanych->show();
    QTest::qWait(50);
    PaintedValues painted(KopiowanieDanych->ProgressBar1);
    QList<int> taken;
    const auto connection = QObject::connect(KopiowanieDanych->ProgressBar1, &QProgressBar::valueChanged,
                                             [&](int value) { taken << value; });
    qint64 copied = 0;
    // The last argument is the total for the whole copy: after 1025 of 2050 bytes ProgressBar2
    // shows 1025 * 100 / 2050 = 50.
    KopiujPlikNaDyskietke("a:\\", "c:\\", "blok.bin", copied, 2050);
    QObject::disconnect(connection);
    EXPECT_EQ(taken, (QList<int>{99, 100})) << "the bar takes its value after every block";
    EXPECT_EQ(painted.values, QList<int>{100}) << "and is painted at most every 50 ms and at the end";
    EXPECT_EQ(copied, 1025);
    EXPECT_EQ(KopiowanieDanych->ProgressBar2->value(), 50);
    EXPECT_EQ(KopiowanieDanych->LabelProcent->text(), "100% zbioru");
    EXPECT_EQ(KopiowanieDanych->LabelLicznik->text(), "Zbiór 1");
    EXPECT_TRUE(KopiowanieDanych->LabelIleMiejsca->text().startsWith("Wolnego miejsca na dysku a:\\ jest :"));
    EXPECT_EQ(readFile(host("a/Archiwum/blok.bin")), QByteArray(1025, 'b'));

    painted.values.clear();
    KopiowanieDanych->LabelLicznik->setText("przed");
    // An empty file moves no block, so the labels keep their text, but the file count still rises
    // to 2 and the file is created.
    KopiujPlikNaDyskietke("a:\\", "c:\\", "pusty.bin", copied, 2050);
    EXPECT_TRUE(painted.values.isEmpty()) << "an empty file moves no block";
    EXPECT_EQ(KopiowanieDanych->LabelLicznik->text(), "przed");
    EXPECT_EQ(KopiowanieDanych->LicznikZbiorow, 2);
    EXPECT_TRUE(QFileInfo::exists(host("a/Archiwum/pusty.bin")));
    EXPECT_EQ(QDir(host("a/Archiwum")).entryList(QDir::Files), QStringList({"blok.bin", "pusty.bin"}));
    KopiowanieDanych->hide();
}

TEST_F(KopiowanieDanychTest, ADisketteDriveWithoutASizeCannotBeCountedIn) {
    // Drive b has no mapping, so it has no size to count, and the check throws instead of showing
    // a box.
    EXPECT_THROW(SprawdzMiejsceNaKopie(0, 20 * 1024, "b:\\Archiwum\\", false), tz::os::IoError);
}

TEST_F(KopiowanieDanychTest, ExitResetsTheArchiveSideToTheProgramDrive) {
    KopiowanieDanych->DyskDlaArchiwum->setDrive(u'd');
    // Choosing a drive fills in the free-space label at once, ending in kB.
    EXPECT_EQ(KopiowanieDanych->LabelIleMiejsca->text().left(31), "Wolnego miejsca na dysku d:\\ je");
    EXPECT_TRUE(KopiowanieDanych->LabelIleMiejsca->text().endsWith(" kB"));
    // Leaving the window puts the archive side back on c:\Talz and shows no box.
    KopiowanieDanych->Wyjscie->click();
    EXPECT_EQ(KopiowanieDanych->DyskDlaArchiwum->drive(), u'c');
    EXPECT_EQ(KopiowanieDanych->KatalogDlaArchiwum->directory(), "c:\\Talz");
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
