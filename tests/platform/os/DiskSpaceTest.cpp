/*
 * Tests the free-space and size queries, the clamp of sizes to a 32-bit figure and how disk-full
 * and read-only file systems surface as IoError kinds. SmallDiskTest mounts a 1 MiB tmpfs over a
 * fresh folder and maps it as drive a, so every free and used byte is known exactly. DiskSpaceTest
 * keeps the plain temporary tree for the unreadable-drive case.
 */
#include "platform/os/DiskSpace.h"

#include "TempDrives.h"
#include "platform/os/CurrentFolder.h"
#include "platform/os/Errors.h"
#include "platform/os/Files.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

// Matches the "size=1m" tmpfs option, so a fresh drive a is expected to report exactly this size
// and free space.
constexpr qint64 kMiB = 1024 * 1024;

// A 1 MiB tmpfs in a mount namespace of this test process alone, so nothing outlives the test.
class SmallDiskTest : public TempDrives {
protected:
    void SetUp() override {
        TempDrives::SetUp();
        makeFolder("dyskietka");
        makeFolder("dysk_c");
        // Unsharing the mount namespace and then making "/" recursively private keeps the tmpfs
        // from spreading to the host's mounts; without the second call a shared root would pass
        // the mount on.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            GTEST_SKIP() << "no private mount namespace here: " << std::strerror(errno);
        if (::mount("tmpfs", QFile::encodeName(host("dyskietka")).constData(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
        // Set only once the tmpfs is mounted, so TearDown never unmounts the folder of a test that
        // was skipped.
        mounted = true;
        tz::os::DriveMap map;
        map.set('a', host("dyskietka"));
        map.set('c', host("dysk_c"));
        tz::os::setDrives(map);
    }

    void TearDown() override {
        // MNT_DETACH lets the unmount go ahead even if a file on the tmpfs is still open.
        if (mounted)
            ::umount2(QFile::encodeName(host("dyskietka")).constData(), MNT_DETACH);
        TempDrives::TearDown();
    }

    bool mounted = false;
};

TEST_F(SmallDiskTest, FreeSpaceAndSizeOfTheDrivesFileSystem) {
    EXPECT_EQ(tz::os::diskSize('a'), kMiB);
    EXPECT_EQ(tz::os::diskFree('A'), kMiB);
    tz::os::File file = tz::os::File::create("a:\\Towary.DB");
    const QByteArray block(100 * 1024, 'x');
    ASSERT_EQ(file.write(block.constData(), block.size()), block.size());
    file.close();
    // Writing 100 KiB (102400 bytes) is expected to lower free space by exactly that, while the
    // size stays at 1 MiB.
    EXPECT_EQ(tz::os::diskFree('a'), kMiB - block.size());
    EXPECT_EQ(tz::os::diskSize('a'), kMiB);
    // With a: current, the calls without a letter are expected to report on drive a.
    tz::os::setCurrentFolder("a:\\");
    EXPECT_EQ(tz::os::diskFree(), kMiB - block.size());
    EXPECT_EQ(tz::os::diskSize(), kMiB);
}

TEST_F(SmallDiskTest, WritingIntoAFullFileSystemRaisesDiskFull) {
    tz::os::File file = tz::os::File::create("a:\\Towary.DB");
    const QByteArray block(1000, 'x');
    qint64 written = 0;
    // The loop only ends through the exception; the write that throws adds nothing to the total.
    try {
        for (;;)
            written += file.write(block.constData(), block.size());
    } catch (const tz::os::IoError& error) {
        EXPECT_EQ(error.kind(), tz::os::IoErrorKind::DiskFull);
        EXPECT_EQ(error.code(), ENOSPC);
        EXPECT_TRUE(error.message().contains("a:\\Towary.DB")) << error.what();
    }
    // 1048 full blocks give 1048000 bytes, so reaching 1048576 means a last short write of 576
    // bytes was counted before the next write threw.
    EXPECT_EQ(written, kMiB);
    EXPECT_EQ(tz::os::diskFree('a'), 0);
}

TEST_F(SmallDiskTest, ReadOnlyFileSystemRefusesWritingAsReadOnly) {
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(host("dyskietka")).constData(), nullptr,
                      MS_REMOUNT | MS_RDONLY, nullptr),
              0)
        << std::strerror(errno);
    try {
        tz::os::File::create("a:\\Towary.DB");
        ADD_FAILURE() << "created on a read-only file system";
    } catch (const tz::os::IoError& error) {
        EXPECT_EQ(error.kind(), tz::os::IoErrorKind::ReadOnly) << error.what();
        EXPECT_TRUE(error.message().contains("dysk jest tylko do odczytu")) << error.what();
    }
}

using DiskSpaceTest = TempDrives;

TEST_F(DiskSpaceTest, UnreadableDriveGivesMinusOne) {
    tz::os::DriveMap map;
    map.set('c', host("brak"));
    tz::os::setDrives(map);
    EXPECT_EQ(tz::os::diskFree('c'), -1);
    EXPECT_EQ(tz::os::diskSize('c'), -1);
    // Drives e and b were never mapped here, so they give -1 just as the missing folder of c does.
    EXPECT_EQ(tz::os::diskFree('e'), -1);
    EXPECT_EQ(tz::os::diskSize('b'), -1);
}

TEST(SizeFigureTest, SizesAboveTwoGigabytesShowAsTheLargest32BitFigure) {
    EXPECT_EQ(tz::os::as32BitSize(-1), -1);
    EXPECT_EQ(tz::os::as32BitSize(1457664), 1457664);
    EXPECT_EQ(tz::os::as32BitSize(2147483647), 2147483647);
    // Three GiB is above 2147483647, so the figure is clamped to that value, while -1 passes
    // through unchanged.
    EXPECT_EQ(tz::os::as32BitSize(3LL * 1024 * kMiB), 2147483647);
}

} // namespace
