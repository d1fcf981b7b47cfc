/*
 * Each Condition brings about one failure a user may meet, either inside the purchase entry
 * window, at program start or on the disk under the data folder, and lists the Polish message
 * boxes expected in order. The parameterized test runs the condition's act, compares the shown
 * texts, then checks that no purchase line was stored and no non-finite number sits in the data
 * folder. The fixture supplies the disk conditions: it closes the program's tables, takes a flock
 * on the purchase file, or moves the data folder onto a 4 MiB tmpfs in a private mount namespace.
 * TearDown drops the lock and the mount before the base fixture's own teardown.
 */
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/shell/MeniTalz.h"
#include "app/shell/ProgramStart.h"
#include "platform/db/DbiAlias.h"
#include "platform/forms/Guard.h"
#include "platform/os/Drives.h"
#include "tests/app/purchases/EntryFixture.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/support/DataFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using tz::db::Value;

// Each condition a user may meet and the Polish text the box shows; after each, nothing wrong is
// stored: no purchase line, no number that is not finite, every data file whole.
class FailureTextsTest : public EntryFixture {
public:
    using EntryFixture::inWindow;
    using EntryFixture::root;
    using EntryFixture::window;

    // Made public, like the using declarations, because the conditions are free lambdas that act
    // on the fixture from outside.
    int addGood(const Good& good) { return EntryFixture::addGood(good); }

    // Every condition starts with supplier "S" and group "G" current, so goods added by a
    // condition go into G.
    void SetUp() override {
        EntryFixture::SetUp();
        addSupplier("S");
        addGroup("G");
    }

    // Closing the descriptor drops its flock; MNT_DETACH lets the tmpfs go even if a file on it is
    // still open.
    void TearDown() override {
        if (m_heldFd >= 0)
            ::close(m_heldFd);
        if (!m_mounted.isEmpty())
            ::umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
        EntryFixture::TearDown();
    }

    // The tables of the program let go of their files, as between two commands.
    void releaseTables() {
        // With the program's cursors closed, the file can be locked, overwritten or moved without
        // a handle of the program on it.
        for (tz::db::Table* t : {&purchases(), &goods(), &groups(), &suppliers(), &restaurants()})
            t->close();
        QCoreApplication::processEvents();
    }

    // The main window's command for the purchase entry window, as a click runs it.
    void openEntryWindow() {
        whenModalShown();
        tz::forms::guarded([] { Meni->SpeedButtonPowiazaniaClick(nullptr); });
    }

    void restartWithoutAlias() {
        shutDownProgram();
        // The alias is removed from the saved configuration between stopping and starting, so the
        // start meets no "dane_bar" alias.
        tz::db::DbiInit();
        tz::db::DbiDeleteAlias("dane_bar");
        tz::db::DbiCfgSave();
        tz::db::DbiExit();
        startProgram();
    }

    void restartOnMissingDrive() {
        shutDownProgram();
        // Drive c is pointed at a "brak" folder under the root that is never created, so the
        // program's path to its data resolves to a folder that does not exist.
        tz::os::DriveMap map;
        map.set(u'c', root.filePath("brak"));
        tz::os::setDrives(map);
        startProgram();
    }

    // Another program holds the purchase table for itself.
    void holdPurchasesElsewhere() {
        releaseTables();
        // Nonblocking exclusive lock: the ASSERT fails at once if the file could not be locked;
        // the descriptor stays open until TearDown.
        m_heldFd = ::open(QFile::encodeName(dataPath("Towary.DB")).constData(), O_RDWR);
        ASSERT_EQ(::flock(m_heldFd, LOCK_EX | LOCK_NB), 0);
    }

    void damagePurchases() {
        releaseTables();
        QFile file(dataPath("Towary.DB"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Writes 4096 bytes of one value over the start of the file; this is the condition whose
        // purchasesReadable is false, since the count query then fails.
        file.write(QByteArray(4096, '\x5a'));
    }

    // The data folder moves onto a small file system of its own.
    bool moveDataFolderOntoTmpfs() {
        releaseTables();
        // A new mount namespace made recursively private keeps the tmpfs mount away from the rest
        // of the system; without the rights for this it returns false and the condition skips.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return false;
        const QString saved = root.filePath("zapas");
        // The folder is moved aside, an empty one takes its place as the mount point, and the
        // files are copied back onto the tmpfs; m_mounted is set only after the mount succeeded,
        // so TearDown unmounts only what was mounted.
        QDir().rename(dataPath(), saved);
        QDir().mkpath(dataPath());
        if (::mount("tmpfs", QFile::encodeName(dataPath()).constData(), "tmpfs", 0, "size=4m") != 0)
            return false;
        m_mounted = dataPath();
        for (const QString& name : QDir(saved).entryList(QDir::Files))
            QFile::copy(saved + '/' + name, dataPath(name));
        return true;
    }

    bool mountDataFolderReadOnly() {
        // Remounts the same tmpfs read-only with the files already copied onto it.
        return moveDataFolderOntoTmpfs() && ::mount(nullptr, QFile::encodeName(dataPath()).constData(),
                                                    nullptr, MS_REMOUNT | MS_RDONLY, "size=4m") == 0;
    }

    // Another file takes every free byte of the data folder's file system.
    bool fillDataFolder() {
        if (!moveDataFolderOntoTmpfs())
            return false;
        QFile filler(dataPath("wypelnienie.bin"));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, '\0');
        // Writes zero blocks until a write comes up short, which on the 4 MiB tmpfs means no free
        // byte is left.
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        return QFileInfo(filler).size() > 0;
    }

    int m_heldFd = -1;
    QString m_mounted;
};

// act brings about the failure; shown lists the box texts in the order they appear;
// purchasesReadable says whether the purchase file must still answer the count query.
struct Condition {
    const char* name;
    void (*act)(FailureTextsTest&);
    QStringList shown; // %1 stands for the test's root folder
    bool purchasesReadable = true;
};

// Lets the test output name a case by its condition instead of dumping the struct's bytes.
void PrintTo(const Condition& c, std::ostream* os) {
    *os << c.name;
}

const QString startFailed = "Nie można uruchomić programu Talerzan.\n\n";
// The purchase file as the program names it in its messages, in its drive-letter form.
const QString purchasesFile = "c:\\Talz\\Dane_bar\\Towary.DB";
const QString overflow = "Wynik obliczenia nie jest skończoną liczbą (przekroczony zakres liczb)";

const Condition conditions[] = {
    {"bad number",
     [](FailureTextsTest& t) {
         t.addGood({"ZLA", 1.0});
         t.inWindow([&] {
             t.window().DBEditCenaReferencyjna->setFocus();
             t.window().DBEditCenaReferencyjna->selectAll();
             QTest::keyClicks(t.window().DBEditCenaReferencyjna, "abc");
             t.window().EditIlosc->setText("1");
             t.window().BitBtnPrzypiszTowarDostawcy->click();
             // Cancels whatever edit of the good is still pending after the press, so the typed
             // text is not posted later.
             goods().cancel();
         });
     },
     {"'abc' nie jest poprawną liczbą"}},
    {"overflow",
     [](FailureTextsTest& t) {
         // A net price of 1e308 times a quantity of 2 goes past the largest double; the overflow
         // text is expected twice.
         t.addGood({"DUZA", 1e308});
         t.inWindow([&] {
             t.window().EditIlosc->setText("2");
             t.window().BitBtnPrzypiszTowarDostawcy->click();
         });
     },
     {overflow, overflow}},
    {"damaged file",
     [](FailureTextsTest& t) {
         t.damagePurchases();
         t.openEntryWindow();
     },
     {"Błąd tabeli: plik jest uszkodzony.\nPlik: " + purchasesFile},
     false},
    {"missing alias",
     [](FailureTextsTest& t) { t.restartWithoutAlias(); },
     {startFailed + "Nieznany alias bazy danych: dane_bar"}},
    {"missing folder",
     [](FailureTextsTest& t) { t.restartOnMissingDrive(); },
     {startFailed + "Folder nie istnieje.\nFolder: c:\\talz\\dane_bar (%1/brak/talz/dane_bar)"}},
    {"file in use",
     [](FailureTextsTest& t) {
         t.holdPurchasesElsewhere();
         t.openEntryWindow();
     },
     {"Tabela jest zajęta: plik jest używany przez inny program lub kursor.\nPlik: " + purchasesFile}},
    {"missing diskette folder",
     [](FailureTextsTest& t) {
         // Drive a is pointed at a "dyskietka" folder under the root that is never created, and
         // the archive window is set to that drive.
         tz::os::DriveMap map = tz::os::drives();
         map.set(u'a', t.root.filePath("dyskietka"));
         tz::os::setDrives(map);
         tz::forms::guarded([] { KopiowanieDanych->DyskDlaArchiwum->setDrive(u'a'); });
     },
     {"Błąd wejścia/wyjścia: nie znaleziono pliku lub folderu.\nŚcieżka: a:\\"}},
    {"read-only disk",
     [](FailureTextsTest& t) {
         // GTEST_SKIP inside this lambda returns only from the lambda; the test checks IsSkipped
         // right after act.
         if (!t.mountDataFolderReadOnly())
             GTEST_SKIP() << "no file system of its own here";
         t.openEntryWindow();
     },
     {"Nie można otworzyć pliku tabeli: dysk jest tylko do odczytu.\nPlik: c:\\Talz\\Dane_bar\\Dostawcy.db"}},
    {"disk full",
     [](FailureTextsTest& t) {
         // The good is added before the disk is filled, so the row exists; the press then cannot
         // write its corrected row to TowaryPodstawowe.db.
         t.addGood({"PELNY", 1.0});
         if (!t.fillDataFolder())
             GTEST_SKIP() << "no file system of its own here";
         t.inWindow([&] {
             t.window().EditIlosc->setText("1");
             t.window().BitBtnPrzypiszTowarDostawcy->click();
         });
     },
     {"Nie można zapisać wiersza: brak miejsca na dysku.\nPlik: c:\\Talz\\Dane_bar\\TowaryPodstawowe.db"}},
};

class FailureTextsCase : public FailureTextsTest, public ::testing::WithParamInterface<Condition> {};

TEST_P(FailureTextsCase, IsToldInPolishAndLeavesNothingWrongStored) {
    GetParam().act(*this);
    // A skipped condition has nothing to compare.
    if (IsSkipped())
        return;
    QStringList expected;
    for (const QString& text : GetParam().shown)
        expected << QString(text).replace("%1", root.path());
    EXPECT_EQ(messages.texts(), expected) << messages.texts().join("\n---\n").toStdString();
    // a damaged file is left as it was found
    EXPECT_EQ(storedLineCount(), GetParam().purchasesReadable ? 0 : -1);
    // No stored field may hold an infinity or NaN, which the overflow case would otherwise leave.
    EXPECT_EQ(nonFiniteNumbers(dataPath()), QStringList());
}

// Cases are named by their index in conditions.
INSTANTIATE_TEST_SUITE_P(Conditions, FailureTextsCase, ::testing::ValuesIn(conditions),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
