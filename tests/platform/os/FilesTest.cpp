/*
 * Tests the file layer on a drive c made from a temporary tree: DOS-wildcard search through
 * findFirst and findEntries, creating folders, deleting files, block reads and writes,
 * putFileInPlace, and the IoError raised on failure. The fixture creates files of known size, a
 * dot file, a name without a dot, and a folder whose name looks like a .db file. This checks that
 * searches return folders and that patterns match the DOS way, not the shell way.
 */
#include "platform/os/Files.h"

#include "TempDrives.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Environment.h"
#include "platform/os/Errors.h"
#include "platform/os/FileSearch.h"

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

class FilesTest : public TempDrives {
protected:
    void SetUp() override {
        TempDrives::SetUp();
        mapDrives({{'c', "dysk_c"}});
        // The size of 1500 bytes is what the search and copy tests below check against, including
        // 1024 + 476 for the copy.
        makeFile("dysk_c/Talz/Dane_bar/Towary.DB", QByteArray(1500, 'x'));
        makeFile("dysk_c/Talz/Dane_bar/Dostawcy.db", "abc");
        makeFile("dysk_c/Talz/Dane_bar/.ukryty");
        makeFile("dysk_c/Talz/Dane_bar/BEZKROPKI");
        makeFolder("dysk_c/Talz/Dane_bar/TowaryRaport.db");
    }

    // Collects the entry names in the order findEntries gives them; the tests expect them sorted,
    // with "." before upper case and upper case before lower case.
    QStringList namesOf(const QString& pattern) const {
        QStringList names;
        for (const tz::os::DirEntry& entry : tz::os::findEntries(pattern))
            names << entry.name;
        return names;
    }
};

TEST_F(FilesTest, SearchFindsAnEntryOfAnyKindWithItsSize) {
    // The lower-case pattern still finds Towary.DB, and the expected name is the one on disk.
    const auto file = tz::os::findFirst("c:\\talz\\dane_bar\\towary.db");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "Towary.DB");
    EXPECT_EQ(file->size, 1500);
    EXPECT_FALSE(file->isFolder);
    const auto folder = tz::os::findFirst("c:\\talz\\dane_bar\\TOWARYRAPORT.DB");
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->isFolder);
    // A folder found by the search reports a size of 0.
    EXPECT_EQ(folder->size, 0);
}

TEST_F(FilesTest, SearchMatchesDosWildcardsWithoutRegardToCase) {
    // "*.*" is also expected to match BEZKROPKI, which has no dot, and the dot file .ukryty.
    EXPECT_EQ(namesOf("c:\\Talz\\Dane_bar\\*.*"),
              (QStringList{".ukryty", "BEZKROPKI", "Dostawcy.db", "Towary.DB", "TowaryRaport.db"}));
    EXPECT_EQ(namesOf("c:\\Talz\\Dane_bar\\*.DB"),
              (QStringList{"Dostawcy.db", "Towary.DB", "TowaryRaport.db"}));
    EXPECT_EQ(namesOf("c:\\Talz\\Dane_bar\\t?wary.*"), QStringList{"Towary.DB"});
    // Brackets are taken as literal characters, not as a set, so no name matches.
    EXPECT_EQ(namesOf("c:\\Talz\\Dane_bar\\[a-z]*"), QStringList{});
}

TEST_F(FilesTest, FailedSearchFindsNothing) {
    EXPECT_FALSE(tz::os::findFirst("c:\\Talz\\Dane_bar\\Brak.db"));
    EXPECT_FALSE(tz::os::findFirst("c:\\Brak\\Towary.DB"));
    // A search on the unmapped drive a is expected to find nothing rather than throw.
    EXPECT_FALSE(tz::os::findFirst("a:\\Archiwum\\*.*"));
}

TEST_F(FilesTest, CreateFolderKeepsTheCaseGivenAndReportsFailure) {
    EXPECT_TRUE(tz::os::createFolder("c:\\talz\\Archiwum"));
    EXPECT_TRUE(QFileInfo(host("dysk_c/Talz/Archiwum")).isDir());
    // Archiwum now exists under another case, so a second create is refused even though the
    // spelling differs.
    EXPECT_FALSE(tz::os::createFolder("c:\\TALZ\\ARCHIWUM"));
    EXPECT_FALSE(tz::os::createFolder("c:\\Brak\\Archiwum"));
    EXPECT_FALSE(tz::os::createFolder("a:\\Archiwum"));
}

TEST_F(FilesTest, DeleteFileRefusesMissingReadOnlyAndFolders) {
    EXPECT_TRUE(tz::os::deleteFile("c:\\talz\\dane_bar\\dostawcy.DB"));
    EXPECT_FALSE(QFileInfo::exists(host("dysk_c/Talz/Dane_bar/Dostawcy.db")));
    EXPECT_FALSE(tz::os::deleteFile("c:\\talz\\dane_bar\\dostawcy.DB"));
    // Makes Towary.DB readable by its owner only, which the test expects deleteFile to refuse.
    ASSERT_TRUE(QFile::setPermissions(host("dysk_c/Talz/Dane_bar/Towary.DB"), QFileDevice::ReadOwner));
    EXPECT_FALSE(tz::os::deleteFile("c:\\talz\\dane_bar\\Towary.DB"));
    EXPECT_TRUE(QFileInfo::exists(host("dysk_c/Talz/Dane_bar/Towary.DB")));
    // TowaryRaport.db is a folder, so deleteFile is expected to refuse it.
    EXPECT_FALSE(tz::os::deleteFile("c:\\talz\\dane_bar\\TowaryRaport.db"));
    EXPECT_FALSE(tz::os::deleteFile("a:\\plik"));
}

TEST_F(FilesTest, CopiesInBlocksAndReplacesAnExistingTarget) {
    makeFile("dysk_c/Talz/Kopia.DB", "stara zawartosc, dluzsza niz nowa");
    tz::os::File source = tz::os::File::openRead("c:\\talz\\dane_bar\\towary.db");
    tz::os::File target = tz::os::File::create("c:\\talz\\kopia.db");
    EXPECT_EQ(source.size(), 1500);
    char block[1024];
    QList<qint64> counts;
    // The loop ends when read returns 0 at end of file; 1500 bytes read in 1024-byte blocks give
    // counts of 1024 and then 476.
    while (qint64 count = source.read(block, sizeof block)) {
        counts << count;
        EXPECT_EQ(target.write(block, count), count);
    }
    target.close();
    source.close();
    EXPECT_EQ(counts, (QList<qint64>{1024, 476}));
    QFile copy(host("dysk_c/Talz/Kopia.DB"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The old target was longer, so matching exactly 1500 bytes shows that create truncates the
    // file.
    EXPECT_EQ(copy.readAll(), QByteArray(1500, 'x'));
}

TEST_F(FilesTest, PutFileInPlacePutsTheNewBytesUnderTheOldNameInOneStep) {
    makeFile("dysk_c/Talz/Dane_bar/Towary.DB.$$$", "nowe");
    {
        tz::os::File live = tz::os::File::openRead("c:\\talz\\dane_bar\\towary.db");
        tz::os::putFileInPlace("c:\\Talz\\Dane_bar\\Towary.DB.$$$", "c:\\talz\\dane_bar\\towary.db");
        char block[2000];
        // The reader opened before the swap still sees all 1500 old bytes, not "nowe".
        EXPECT_EQ(live.read(block, sizeof block), 1500) << "an open reader keeps the old bytes";
    }
    // Only Towary.DB is left: the .$$$ file took the existing name in its on-disk case.
    EXPECT_EQ(namesOf("c:\\Talz\\Dane_bar\\Towary.*"), QStringList({"Towary.DB"}))
        << "the existing name, in its own case, is replaced";
    QFile replaced(host("dysk_c/Talz/Dane_bar/Towary.DB"));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), "nowe");
}

// The user reads the reason in Polish; the system's own words stay in the detail for support.
void expectIoError(const std::function<void()>& operation, tz::os::IoErrorKind kind, int code,
                   const QString& path, const QString& reason) {
    try {
        operation();
        ADD_FAILURE() << "no error for " << path.toStdString();
    } catch (const tz::os::IoError& error) {
        EXPECT_EQ(error.kind(), kind) << error.what();
        EXPECT_EQ(error.code(), code) << error.what();
        EXPECT_TRUE(error.message().contains(path)) << error.what();
        EXPECT_TRUE(error.message().contains(reason)) << error.what();
        EXPECT_TRUE(error.detail().contains(QString::fromLocal8Bit(std::strerror(code)))) << error.what();
    }
}

TEST_F(FilesTest, FailuresRaiseIoErrorsWithTheSystemsReason) {
    expectIoError([] { tz::os::File::openRead("c:\\Talz\\Brak.db"); }, tz::os::IoErrorKind::NotFound, ENOENT,
                  "c:\\Talz\\Brak.db", "nie znaleziono pliku lub folderu");
    expectIoError([] { tz::os::File::create("c:\\Brak\\Nowy.db"); }, tz::os::IoErrorKind::NotFound, ENOENT,
                  "c:\\Brak\\Nowy.db", "nie znaleziono pliku lub folderu");
    // For an unmapped drive the expected code is ENOMEDIUM, and the message names only the drive
    // "a:".
    expectIoError([] { tz::os::File::openRead("a:\\Archiwum\\Towary.DB"); }, tz::os::IoErrorKind::NotReady,
                  ENOMEDIUM, "a:", "napęd nie jest gotowy");
    expectIoError(
        [] {
            // /dev/full accepts the open but fails every write with ENOSPC, which gives a
            // disk-full error without filling a disk.
            tz::os::File full = tz::os::File::create("/dev/full");
            full.write("abc", 3);
        },
        tz::os::IoErrorKind::DiskFull, ENOSPC, "/dev/full", "brak miejsca na dysku");
    expectIoError([] { tz::os::putFileInPlace("c:\\Talz\\Brak.db", "c:\\Talz\\Dane_bar\\Towary.DB"); },
                  tz::os::IoErrorKind::NotFound, ENOENT, "c:\\Talz\\Dane_bar\\Towary.DB",
                  "nie znaleziono pliku lub folderu");
    // After the refused swap onto the read-only Dostawcy.db, the source Nowy.db is expected to
    // still exist.
    makeFile("dysk_c/Talz/Nowy.db", "x");
    QFile::setPermissions(host("dysk_c/Talz/Dane_bar/Dostawcy.db"), QFile::ReadOwner);
    expectIoError([] { tz::os::putFileInPlace("c:\\Talz\\Nowy.db", "c:\\Talz\\Dane_bar\\Dostawcy.db"); },
                  tz::os::IoErrorKind::NoRights, EACCES, "c:\\Talz\\Dane_bar\\Dostawcy.db",
                  "brak uprawnień dostępu");
    EXPECT_TRUE(QFileInfo::exists(host("dysk_c/Talz/Nowy.db")));
}

// Setting the same variable twice is expected to leave the second value.
TEST_F(FilesTest, EnvironmentVariableTakesTheLastValue) {
    EXPECT_TRUE(tz::os::setEnvironmentVariable("TMP", host("pierwszy")));
    EXPECT_TRUE(tz::os::setEnvironmentVariable("TMP", host("drugi")));
    EXPECT_EQ(qEnvironmentVariable("TMP"), host("drugi"));
}

} // namespace
