/*
 * Tests program start-up over a prepared data folder: the result of startProgram, the Par1 flag it
 * writes into the single parameters row to record whether TowaryRaport.db exists, the Towary
 * create button, the report table's database name, and which windows and tables are left open.
 * TearDown shuts the program down before the folder fixture's own teardown, and tests that start
 * twice shut it down in between. FailedStartTest breaks the folder in one way per FailureCase
 * before starting and expects a single error box with no globals left behind.
 */
#include "app/shell/ProgramStart.h"

#include "app/archive/KopiowanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/TowaryTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/shell/MeniTalz.h"
#include "platform/db/DbiAlias.h"
#include "platform/os/CurrentFolder.h"
#include "platform/os/Drives.h"
#include "tests/app/support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ProgramStartTest : public DataFolderFixture {
protected:
    void TearDown() override {
        shutDownProgram();
        DataFolderFixture::TearDown();
    }

    // Par1 of the parameters row as the start-up check left it.
    tz::db::Value sideTableFlag() {
        // Opens the parameters table only to read Par1, requires exactly one row, and closes it
        // again so the table stays as the start left it.
        tz::db::Table& parameters = *ModulDanych1->TableParametry;
        parameters.open();
        const tz::db::Value flag = parameters.fieldValue("Par1");
        EXPECT_EQ(parameters.recordCount(), 1);
        parameters.close();
        return flag;
    }
};

TEST_F(ProgramStartTest, WithoutTheSideTableRecordsItsAbsenceAndLeavesTheCreateButtonOn) {
    // Without the side-table file, the report table keeps the bare alias name, the drive path is
    // "c:\", the flag global is 0, the menu sits at the origin, and only the units table stays
    // open.
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(sideTableFlag(), tz::db::Value(false));
    EXPECT_TRUE(Towary->TworzTablice->isEnabled());
    EXPECT_EQ(Towary->TableTowaryRaport->databaseName(), "dane_bar");
    EXPECT_EQ(SciezkaDysku, "c:\\");
    EXPECT_EQ(TylkoDostawcyZZakupami, 0);
    EXPECT_EQ(Meni->pos(), QPoint(0, 0));
    EXPECT_TRUE(JednostkiMiarTalerzan->TableJednostkiMiar->active());
    for (tz::db::Table* t :
         {ModulDanych1->TableTowary, ModulDanych1->TableDostawcy, ModulDanych1->TableParametry})
        EXPECT_FALSE(t->active()) << t->tableName().toStdString();
}

TEST_F(ProgramStartTest, ASideTableFileOrFolderOfThatNameCountsAsPresent) {
    for (const bool asFolder : {false, true}) {
        // A folder with the file's name counts the same as a file, and both make the report table
        // use the full path "c:\talz\dane_bar".
        if (asFolder)
            ASSERT_TRUE(QDir().mkdir(dataPath("TowaryRaport.db")));
        else
            ASSERT_TRUE(QFile(dataPath("TowaryRaport.db")).open(QIODevice::WriteOnly));
        ASSERT_TRUE(startProgram());
        EXPECT_EQ(sideTableFlag(), tz::db::Value(true)) << asFolder;
        EXPECT_FALSE(Towary->TworzTablice->isEnabled());
        EXPECT_EQ(Towary->TableTowaryRaport->databaseName(), "c:\\talz\\dane_bar");
        EXPECT_EQ(Towary->TableTowaryRaport->tableName(), "TowaryRaport");
        shutDownProgram();
        // Only one of these two calls applies in each pass: remove clears a file and rmdir clears
        // a folder, so the next pass starts without either.
        QDir(dataPath()).remove("TowaryRaport.db");
        QDir(dataPath()).rmdir("TowaryRaport.db");
    }
}

TEST_F(ProgramStartTest, TheFlagIsRewrittenAtEveryStart) {
    ASSERT_TRUE(QFile(dataPath("TowaryRaport.db")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(sideTableFlag(), tz::db::Value(true));
    shutDownProgram();
    // After the file is removed, the next start writes false over the true left by the previous
    // start.
    ASSERT_TRUE(QFile::remove(dataPath("TowaryRaport.db")));
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(sideTableFlag(), tz::db::Value(false));
    EXPECT_TRUE(Towary->TworzTablice->isEnabled());
}

TEST_F(ProgramStartTest, LooksOnTheCurrentDriveWhateverFolderTheAliasNames) {
    // The data folder is renamed and the alias repointed to "\inne\dane_bar", and the side-table
    // file is placed there; the flag still comes out false, so its presence is not read from the
    // alias's folder.
    QDir(driveC()).rename("Talz", "Inne");
    tz::db::DbiInit();
    tz::db::DbiDeleteAlias("dane_bar");
    tz::db::DbiAddAlias("dane_bar", "PARADOX", QStringLiteral("PATH:\"\\inne\\dane_bar\""), true);
    tz::db::DbiCfgSave();
    tz::db::DbiExit();
    ASSERT_TRUE(QFile(root.filePath("c/Inne/Dane_bar/TowaryRaport.db")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(startProgram()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(sideTableFlag(), tz::db::Value(false));
}

TEST_F(ProgramStartTest, AStartOutsideEveryDriveStandsOnTheRootOfDriveC) {
    QTemporaryDir outside;
    // The current folder lies outside every mapped drive; start-up must move it to the root of
    // drive c and point the copy window's drive and directory boxes there.
    ASSERT_TRUE(QDir::setCurrent(outside.path()));
    ASSERT_TRUE(startProgram()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(tz::os::currentFolder(), "c:\\");
    EXPECT_EQ(SciezkaDysku, "c:\\");
    EXPECT_EQ(KopiowanieDanych->Dyski->drive(), QChar('c'));
    EXPECT_TRUE(KopiowanieDanych->Katalogi->directory().startsWith("c:\\"))
        << KopiowanieDanych->Katalogi->directory().toStdString();
}

struct FailureCase {
    const char* what;
    void (*breakIt)(const QString& dataFolder);
    const char* reason; // what the box says after its first line; %1 stands for the test's root folder
};

// Lets the test framework print a case by its what text.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

const FailureCase failures[] = {
    {"alias not registered",
     [](const QString&) {
         // Removes the dane_bar alias from the saved configuration, so start-up finds no such
         // alias.
         tz::db::DbiInit();
         tz::db::DbiDeleteAlias("dane_bar");
         tz::db::DbiCfgSave();
         tz::db::DbiExit();
     },
     "Nieznany alias bazy danych: dane_bar"},
    {"data folder missing", [](const QString& folder) { QDir(folder).removeRecursively(); },
     "Folder nie istnieje.\nFolder: c:\\Talz\\dane_bar (%1/c/Talz/dane_bar)"},
    {"drive c on a missing folder",
     [](const QString& folder) {
         tz::os::DriveMap map;
         // The data folder is root/c/Talz/dane_bar, so three levels up and then "brak" gives
         // root/brak, a folder that does not exist, and the reason shows %1/brak/talz/dane_bar.
         map.set(u'c', QDir::cleanPath(folder + "/../../../brak"));
         tz::os::setDrives(map);
     },
     "Folder nie istnieje.\nFolder: c:\\talz\\dane_bar (%1/brak/talz/dane_bar)"},
    {"parameters table missing", [](const QString& folder) { QFile::remove(folder + "/Parametry.db"); },
     "Tabela nie istnieje.\nPlik: c:\\Talz\\Dane_bar\\Parametry.db (%1/c/Talz/Dane_bar/Parametry.db)"},
    {"units table missing", [](const QString& folder) { QFile::remove(folder + "/JednostkiMiar.DB"); },
     "Tabela nie istnieje.\nPlik: c:\\Talz\\Dane_bar\\JednostkiMiar.DB "
     "(%1/c/Talz/Dane_bar/JednostkiMiar.DB)"},
};

class FailedStartTest : public ProgramStartTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedStartTest, ShowsTheReasonAndLeavesNoWindowBehind) {
    // Breaks the folder before start-up and expects it to fail with one Error box.
    GetParam().breakIt(dataPath());
    EXPECT_FALSE(startProgram());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::Error);
    // The box text is the fixed first line, a blank line, then the case's reason with %1 replaced
    // by the root folder path.
    EXPECT_EQ(messages.messages()[0].text, "Nie można uruchomić programu Talerzan.\n\n" +
                                               QString::fromUtf8(GetParam().reason).arg(root.path()));
    // A failed start must leave the main window, the data module and the units form all null.
    EXPECT_EQ(Meni, nullptr);
    EXPECT_EQ(ModulDanych1, nullptr);
    EXPECT_EQ(JednostkiMiarTalerzan, nullptr);
}

// Cases are named by their index, since the what texts contain spaces that test names cannot hold.
INSTANTIATE_TEST_SUITE_P(Failures, FailedStartTest, ::testing::ValuesIn(failures),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
