/*
 * Tests the drive map read from an ini file, the configuration folder taken from XDG_CONFIG_HOME,
 * which drive holds the current folder, the drive list, and the per-drive current folder.
 * DrivesTest uses the bare temporary tree. CurrentFolderTest maps c and d, builds
 * dysk_c/Talz/Dane_bar and dysk_d/Archiwum, and starts in dysk_c. Each test restores the drives
 * and the process's current folder through TempDrives.
 */
#include "TempDrives.h"
#include "platform/os/ConfigDir.h"
#include "platform/os/CurrentFolder.h"
#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"

namespace {

using DrivesTest = TempDrives;

// With no file to read, the map is expected to hold only c, mapped to the home folder, and lookups
// by letter ignore case.
TEST_F(DrivesTest, MissingFileGivesHomeAsDriveC) {
    const tz::os::DriveMap map = tz::os::loadDriveMap(host("nothing/drives.ini"));
    EXPECT_EQ(map.letters(), QList<QChar>{QChar('c')});
    EXPECT_EQ(map.folder('c'), QDir::homePath());
    EXPECT_EQ(map.folder('C'), QDir::homePath());
}

// In the expected result, keys of one letter are taken whatever their case, a trailing slash is
// dropped, ~ becomes the home folder, and keys of two characters or digits are skipped. An empty
// value leaves the letter unmapped. The letters are then listed lower-case and in order.
TEST_F(DrivesTest, ReadsDrivesAndLabelsFromIniFile) {
    makeFile("drives.ini", "[Drives]\n"
                           "C=/home/ania/\n"
                           "a=/media/floppy\n"
                           "d=~/dane\n"
                           "cc=/ignored\n"
                           "1=/ignored\n"
                           "e=\n"
                           "[Labels]\n"
                           "d=DANE\n");
    const tz::os::DriveMap map = tz::os::loadDriveMap(host("drives.ini"));
    EXPECT_EQ(map.letters(), (QList<QChar>{'a', 'c', 'd'}));
    EXPECT_EQ(map.folder('c'), "/home/ania");
    EXPECT_EQ(map.folder('a'), "/media/floppy");
    EXPECT_EQ(map.folder('d'), QDir::homePath() + "/dane");
    EXPECT_EQ(map.label('d'), "DANE");
    EXPECT_FALSE(map.isMapped('e'));
}

// A file that has no [Drives] section maps nothing, so the default map with c as home is expected.
TEST_F(DrivesTest, FileThatMapsNoLetterGivesTheDefault) {
    makeFile("drives.ini", "[Other]\nc=/x\n");
    EXPECT_EQ(tz::os::loadDriveMap(host("drives.ini")).folder('c'), QDir::homePath());
}

TEST_F(DrivesTest, ConfigDirFollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", host("cfg").toUtf8());
    EXPECT_EQ(tz::os::configDir(), host("cfg/talerzan"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(tz::os::configDir(), QDir::homePath() + "/.config/talerzan");
    EXPECT_FALSE(QFileInfo::exists(host("cfg")));
    // An empty saved value leaves the variable unset rather than set to an empty string.
    if (!saved.isEmpty())
        qputenv("XDG_CONFIG_HOME", saved);
}

// The current drive is the one whose folder is the longest prefix of the current folder, so e
// beats c inside Talz. A folder under no drive falls back to c.
TEST_F(DrivesTest, CurrentDriveHoldsTheCurrentFolderByLongestMatch) {
    mapDrives({{'c', "dysk_c"}, {'d', "dysk_d"}, {'e', "dysk_c/Talz"}});
    makeFolder("dysk_c/Talz/Dane_bar");
    makeFolder("dysk_c/Inne");
    makeFolder("poza");
    const std::pair<const char*, char> cases[] = {
        {"dysk_d", 'd'}, {"dysk_c/Inne", 'c'}, {"dysk_c/Talz/Dane_bar", 'e'}, {"poza", 'c'}};
    for (const auto& [folder, drive] : cases) {
        ASSERT_TRUE(QDir::setCurrent(host(folder)));
        EXPECT_EQ(tz::os::currentDrive(), QChar(drive)) << folder;
    }
}

// In the expected list, a: and b: always come first, as diskettes, even though b is unmapped. A
// drive with no label shows its folder's name, so e, mapped to "/", shows none.
TEST_F(DrivesTest, DriveListShowsDiskettesThenDisksWithLabels) {
    tz::os::DriveMap map;
    map.set('d', host("dane"));
    map.set('a', host("dyskietka"));
    map.set('c', host("ania"));
    map.set('e', "/");
    map.setLabel('d', "DANE");
    tz::os::setDrives(map);
    EXPECT_EQ(tz::os::driveListItems(), (QStringList{"a:", "b:", "c: [ania]", "d: [DANE]", "e:"}));
    EXPECT_EQ(tz::os::driveKind('A'), tz::os::DriveKind::Diskette);
    EXPECT_EQ(tz::os::driveKind('b'), tz::os::DriveKind::Diskette);
    EXPECT_EQ(tz::os::driveKind('c'), tz::os::DriveKind::HardDisk);
}

class CurrentFolderTest : public TempDrives {
protected:
    void SetUp() override {
        TempDrives::SetUp();
        mapDrives({{'c', "dysk_c"}, {'d', "dysk_d"}});
        makeFolder("dysk_c/Talz/Dane_bar");
        makeFolder("dysk_d/Archiwum");
        ASSERT_TRUE(QDir::setCurrent(host("dysk_c")));
    }
};

TEST_F(CurrentFolderTest, SetsTheFolderAndShowsItInBothForms) {
    // The path is given in another case but is shown back in the case on disk, both as a host path
    // and as a DOS path.
    tz::os::setCurrentFolder("C:\\TALZ\\dane_bar");
    EXPECT_EQ(tz::os::currentHostFolder(), host("dysk_c/Talz/Dane_bar"));
    EXPECT_EQ(tz::os::currentFolder(), "c:\\Talz\\Dane_bar");
    tz::os::setCurrentFolder("..");
    EXPECT_EQ(tz::os::currentFolder(), "c:\\Talz");
    tz::os::setCurrentFolder("d:\\");
    EXPECT_EQ(tz::os::currentFolder(), "d:\\");
    EXPECT_EQ(tz::os::currentDrive(), QChar('d'));
}

// Switching to d keeps c's folder, so "c:Towary.DB" still resolves inside Talz\Dane_bar.
TEST_F(CurrentFolderTest, EachDriveKeepsItsOwnCurrentFolder) {
    tz::os::setCurrentFolder("c:\\talz\\dane_bar");
    tz::os::setCurrentFolder("d:\\archiwum");
    EXPECT_EQ(tz::os::driveCurrentFolder('c'), "c:\\Talz\\Dane_bar");
    EXPECT_EQ(tz::os::driveCurrentFolder('d'), "d:\\Archiwum");
    EXPECT_EQ(tz::os::resolveHostPath("c:Towary.DB"), host("dysk_c/Talz/Dane_bar/Towary.DB"));
    // A bare "c:" returns to c's remembered folder rather than to its root.
    tz::os::setCurrentFolder("c:");
    EXPECT_EQ(tz::os::currentFolder(), "c:\\Talz\\Dane_bar");
}

// A mapped drive never visited starts at its root; an unmapped one throws.
TEST_F(CurrentFolderTest, DriveNeverVisitedStartsAtItsRoot) {
    EXPECT_EQ(tz::os::driveCurrentFolder('d'), "d:\\");
    EXPECT_THROW(tz::os::driveCurrentFolder('e'), tz::os::DriveNotReadyError);
}

// Starting outside every drive moves to the root of c. Starting on a drive stays put, and when c's
// folder is gone the call neither throws nor moves.
TEST_F(CurrentFolderTest, AStartOutsideEveryDriveStandsOnTheRootOfDriveC) {
    makeFolder("poza");
    ASSERT_TRUE(QDir::setCurrent(host("poza")));
    tz::os::standOnAMappedDrive();
    EXPECT_EQ(tz::os::currentFolder(), "c:\\");
    EXPECT_EQ(tz::os::currentHostFolder(), host("dysk_c"));

    tz::os::setCurrentFolder("d:\\archiwum");
    tz::os::standOnAMappedDrive();
    EXPECT_EQ(tz::os::currentFolder(), "d:\\Archiwum") << "a start on a drive stays where it is";

    mapDrives({{'c', "brak"}, {'d', "dysk_d"}});
    ASSERT_TRUE(QDir(host("brak")).removeRecursively());
    ASSERT_TRUE(QDir::setCurrent(host("poza")));
    EXPECT_NO_THROW(tz::os::standOnAMappedDrive());
    EXPECT_EQ(tz::os::currentHostFolder(), host("poza"))
        << "a missing drive c is left to the start-up checks";
}

TEST_F(CurrentFolderTest, RefusalIsAnIoErrorAndKeepsTheFolder) {
    makeFile("dysk_c/plik.txt");
    // A missing folder and a path naming a file are both refused as NotFound, and the current
    // folder stays in dysk_c.
    for (const char* path : {"c:\\Brak", "c:\\plik.txt"}) {
        try {
            tz::os::setCurrentFolder(path);
            ADD_FAILURE() << path;
        } catch (const tz::os::IoError& error) {
            EXPECT_EQ(error.kind(), tz::os::IoErrorKind::NotFound) << path;
            EXPECT_TRUE(error.message().contains(path)) << error.what();
        }
        EXPECT_EQ(tz::os::currentHostFolder(), host("dysk_c"));
    }
}

} // namespace
