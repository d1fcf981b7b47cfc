#include "platform/os/DurableFiles.h"

#include "TempDrives.h"
#include "platform/os/Files.h"
#include "tests/support/DurabilityCheck.h"

namespace {

class DurableFilesTest : public TempDrives {
protected:
    void SetUp() override {
        TempDrives::SetUp();
        mapDrives({{'c', "dysk_c"}});
    }
};

// Recorded from outside: the folder made, the file put in place and the old file removed are all on
// the disk before the caller goes on.
TEST_F(DurableFilesTest, WhatTheRuleReturnsFromSurvivesACut) {
    if (!isTraceDriver())
        return expectDurableBefore({QStringLiteral("gotowe")});
    makeFile("dysk_c/Stary.txt", "x");
    markTraceStart();
    ASSERT_TRUE(tz::os::createFolder("c:\\Archiwum"));
    {
        tz::os::File written = tz::os::File::create("c:\\Archiwum\\Nowy.db.$$$");
        written.write("abc", 3);
        written.close();
    }
    tz::os::putFileInPlace("c:\\Archiwum\\Nowy.db.$$$", "c:\\Archiwum\\Nowy.db");
    ASSERT_TRUE(tz::os::deleteFile("c:\\Stary.txt"));
    tz::os::syncFolderOf("c:\\Stary.txt");
    markTrace(QStringLiteral("gotowe"));
}

} // namespace
