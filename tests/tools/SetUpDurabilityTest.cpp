#include "tests/support/DurabilityCheck.h"
#include "tests/support/RecordedToExit.h"
#include "tests/tools/NewDataRun.h"

#include <gtest/gtest.h>

namespace {

QString bin() {
    return qEnvironmentVariable("TALERZAN_BIN");
}

// Each table, the folder that holds them and the folders above it are on the disk before the tool
// ends, so a cut afterwards keeps a whole data folder.
TEST(SetUpDurability, ANewDataFolderIsOnTheDiskWhenTheToolEnds) {
    if (const std::optional<QString> reason = FsRecorder::unavailable())
        GTEST_SKIP() << reason->toStdString();
    const RecordedRun run = recordedToExit(bin() + "/talerzan-newdata", {"Talz/Dane_bar"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(isWholeDataFolder(run.folder + "/Talz/Dane_bar"));
    EXPECT_EQ(durabilityFaults(run, "exit").join(u'\n').toStdString(), "");
}

// The drive map, the data folder and the alias.
TEST(SetUpDurability, TheFirstStartLeavesEverythingOnTheDisk) {
    if (const std::optional<QString> reason = FsRecorder::unavailable())
        GTEST_SKIP() << reason->toStdString();
    const RecordedRun run =
        recordedToExit(qEnvironmentVariable("TALERZAN_SOURCE") + "/scripts/first-start", {bin()});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(QFileInfo(run.folder + "/.config/talerzan/drives.ini").size() > 0);
    EXPECT_TRUE(QFileInfo(run.folder + "/.config/talerzan/engine.ini").size() > 0);
    EXPECT_TRUE(isWholeDataFolder(run.folder + "/Talz/Dane_bar"));
    EXPECT_EQ(durabilityFaults(run, "exit").join(u'\n').toStdString(), "");
}

} // namespace
