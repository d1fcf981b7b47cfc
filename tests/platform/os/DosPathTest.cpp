#include "platform/os/DosPath.h"

#include "TempDrives.h"
#include "platform/os/CurrentFolder.h"
#include "platform/os/Errors.h"

namespace {

class DosPathTest : public TempDrives {
protected:
    void SetUp() override {
        TempDrives::SetUp();
        mapDrives({{'c', "dysk_c"}, {'d', "dysk_d"}});
        makeFile("dysk_c/Talz/Dane_bar/Towary.DB");
        makeFolder("dysk_c/Talz/Archiwum");
        makeFolder("dysk_d/Archiwum");
        // Standing in dysk_c/Talz makes c the current drive, so rooted, relative and
        // drive-relative paths all resolve against it.
        ASSERT_TRUE(QDir::setCurrent(host("dysk_c/Talz")));
    }
};

struct Case {
    const char* dosPath;
    const char* expected; // under the tree
};

TEST_F(DosPathTest, ResolvesEveryFormOfPath) {
    // Among the cases, ".." at a drive root stays at the root, a trailing backslash is dropped and
    // an empty path gives the current folder. After the first missing component, such as Nowy, the
    // rest keeps its given case. A name that follows a file is appended as written.
    const Case cases[] = {
        {"c:\\Talz\\Dane_bar\\Towary.DB", "dysk_c/Talz/Dane_bar/Towary.DB"},
        {"C:\\TALZ\\dane_bar\\towary.db", "dysk_c/Talz/Dane_bar/Towary.DB"},
        {"c:/talz/Dane_Bar", "dysk_c/Talz/Dane_bar"},
        {"\\talz\\dane_bar", "dysk_c/Talz/Dane_bar"},
        {"dane_bar\\towary.db", "dysk_c/Talz/Dane_bar/Towary.DB"},
        {"..\\TALZ\\.\\archiwum", "dysk_c/Talz/Archiwum"},
        {"c:dane_bar", "dysk_c/Talz/Dane_bar"},
        {"c:\\", "dysk_c"},
        {"c:\\..\\..\\talz", "dysk_c/Talz"},
        {"d:\\ARCHIWUM\\01_03_2004\\", "dysk_d/Archiwum/01_03_2004"},
        {"d:", "dysk_d"},
        {"c:\\Talz\\Nowy\\Plik.TXT", "dysk_c/Talz/Nowy/Plik.TXT"},
        {"c:\\talz\\NOWY\\dane_bar", "dysk_c/Talz/NOWY/dane_bar"},
        {"c:\\talz\\dane_bar\\towary.db\\x", "dysk_c/Talz/Dane_bar/Towary.DB/x"},
        {"", "dysk_c/Talz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tz::os::resolveHostPath(QString::fromUtf8(c.dosPath)), host(QString::fromUtf8(c.expected)))
            << c.dosPath;
}

TEST_F(DosPathTest, HostAbsolutePathIsTakenAsItIs) {
    EXPECT_EQ(tz::os::resolveHostPath("/no/such/Place"), "/no/such/Place");
}

// With both dane and DANE present, the exact spelling is chosen rather than the first match made
// without regard to case.
TEST_F(DosPathTest, ExactNameWinsOverOtherCase) {
    makeFolder("dysk_c/dane");
    makeFolder("dysk_c/DANE");
    EXPECT_EQ(tz::os::resolveHostPath("c:\\dane"), host("dysk_c/dane"));
    EXPECT_EQ(tz::os::resolveHostPath("c:\\DANE"), host("dysk_c/DANE"));
}

TEST_F(DosPathTest, MatchesPolishLettersWithoutRegardToCase) {
    makeFolder("dysk_c/Żółw");
    EXPECT_EQ(tz::os::resolveHostPath(QString::fromUtf8("c:\\żÓŁW")), host(QString::fromUtf8("dysk_c/Żółw")));
}

// Fails the test if the path resolves, and otherwise expects the error to name the drive as "x:".
void expectNotReady(const QString& path, const QString& drive) {
    try {
        tz::os::resolveHostPath(path);
        ADD_FAILURE() << "resolved: " << path.toStdString();
    } catch (const tz::os::DriveNotReadyError& error) {
        EXPECT_EQ(error.kind(), tz::os::IoErrorKind::NotReady);
        EXPECT_TRUE(error.message().contains(drive)) << error.what();
    }
}

TEST_F(DosPathTest, UnmappedDriveIsNotReady) {
    expectNotReady("e:\\Archiwum", "e:");
    expectNotReady("A:", "a:");
}

TEST_F(DosPathTest, RootedPathOnUnmappedDefaultDriveIsNotReady) {
    // Remapping only d leaves the current folder outside every drive, so c is taken as current,
    // and because c is unmapped it is not ready.
    mapDrives({{'d', "dysk_d"}}); // the current folder lies on no drive, so c is current
    expectNotReady("\\talz", "c:");
}

TEST_F(DosPathTest, HostPathsTurnIntoDosFormByLongestDrive) {
    tz::os::DriveMap map;
    map.set('c', host("dysk_c"));
    map.set('e', host("dysk_c/Talz"));
    tz::os::setDrives(map);
    // Drive e's folder is a longer prefix of the path than c's, so e wins and the rest follows
    // e:\.
    EXPECT_EQ(tz::os::toDosPath(host("dysk_c/Talz/Dane_bar")), "e:\\Dane_bar");
    EXPECT_EQ(tz::os::toDosPath(host("dysk_c/Talz")), "e:\\");
    // "Talzy" begins with the text "Talz" but is a different folder, so the prefix must end at a
    // folder boundary and c is used.
    EXPECT_EQ(tz::os::toDosPath(host("dysk_c/Talzy")), "c:\\Talzy");
    // A host path under no drive comes back unchanged.
    EXPECT_EQ(tz::os::toDosPath("/elsewhere/x"), "/elsewhere/x");
    EXPECT_EQ(tz::os::resolveHostPath(tz::os::toDosPath(host("dysk_c/Talz/Dane_bar"))),
              host("dysk_c/Talz/Dane_bar"));
}

} // namespace
