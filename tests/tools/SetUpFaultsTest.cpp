/*
 * Hands the alias set-up program, talerzan-newdata and the first-start script to runFaultLoops,
 * with an IoFaults on a throwaway home folder, and checks the state each faulted run leaves. SetUp
 * points XDG_CONFIG_HOME at that home's .config so this process reads what the programs write.
 * Each child instead gets HOME set and XDG_CONFIG_HOME removed. Each check returns whether the run
 * succeeded or reported an error, and after a failure a further run must finish the set-up whole.
 */
#include "platform/db/AliasFolder.h"
#include "platform/db/DbiAlias.h"
#include "platform/db/EngineConfig.h"
#include "platform/os/CodePage.h"
#include "tests/support/FaultLoop.h"
#include "tests/tools/NewDataRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace tz::db;

// The kinds, error codes and modes are taken from a default FaultedOperation and are passed
// unchanged to the newdata and first-start loops.
const QList<IoKind> kEveryKind = FaultedOperation().kinds;
const QList<int> kErrors = FaultedOperation().errorCodes;
const QList<FaultMode> kModes = FaultedOperation().modes;
// Eight tables made alike: a sample of the calls of each kind finds what every call would.
constexpr int kSamplesOfEightTables = 5;

QString bin(const QString& program) {
    return qEnvironmentVariable("TALERZAN_BIN") + u'/' + program;
}

// A home folder of its own, which the programs and this test both take the configuration from.
class SetUpFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto reason = IoFaults::unavailable())
            GTEST_SKIP() << reason->toStdString();
        m_home = QFileInfo(m_scratch.filePath(QStringLiteral("dom"))).absoluteFilePath();
        QDir().mkpath(m_home);
        // This process finds the alias through the same configuration folder that the children
        // reach through HOME.
        qputenv("XDG_CONFIG_HOME", config().toUtf8());
    }
    // Unset again so that later tests in the binary do not inherit this home.
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    QString config() const { return m_home + QStringLiteral("/.config"); }
    QString dataFolder() const { return m_home + QStringLiteral("/Talz/Dane_bar"); }

    void clearHome() const {
        QDir(m_home).removeRecursively();
        QDir().mkpath(m_home);
    }
    QProcessEnvironment environment(QProcessEnvironment base) const {
        base.insert(QStringLiteral("HOME"), m_home);
        base.remove(QStringLiteral("XDG_CONFIG_HOME"));
        return base;
    }
    FaultRunResult run(const QString& program, const QStringList& arguments,
                       const QProcessEnvironment& env) const {
        return runProgram(program, arguments, environment(env), m_home);
    }
    FaultRunResult firstStart(const QProcessEnvironment& env) const {
        return run(qEnvironmentVariable("TALERZAN_SOURCE") + QStringLiteral("/scripts/first-start"),
                   {qEnvironmentVariable("TALERZAN_BIN")}, env);
    }

    // Another alias, there before the run, which no run may take away.
    static void seedOtherAlias() {
        ASSERT_EQ(DbiInit(), DBIERR_NONE);
        ASSERT_EQ(DbiAddAlias("stary", "PARADOX", "PATH:\"c:\\stary\"", true), DBIERR_NONE);
        ASSERT_EQ(DbiExit(), DBIERR_NONE);
    }
    // A lookup that throws EngineError counts as no alias instead of ending the test.
    static bool aliasRegistered() {
        try {
            return !aliasFolder(QStringLiteral("dane_bar")).isEmpty();
        } catch (const EngineError&) {
            return false;
        }
    }

    // The scratch folder lies under quickScratchRoot, and QTemporaryDir replaces the XXXXXX with a
    // unique suffix.
    QTemporaryDir m_scratch{quickScratchRoot() + QStringLiteral("/talerzan-XXXXXX")};
    QString m_home;
};

// A failed disk call in setting up leaves either the whole new state or what was there before, and
// says so where the program speaks at all; a run on a sound disk then ends the set-up whole.
TEST_F(SetUpFaultsTest, EveryFailedCallLeavesTheOldStateOrTheWholeNewOne) {
    IoFaults faults(m_home);
    // Each run starts from an emptied home, so no run sees the files a previous faulted run left.
    const auto fresh = [this] { clearHome(); };
    // AliasSetup must exit 0 and print nothing even when a call failed; success is then told apart
    // only by whether the alias exists.
    const auto nothingSaid = [](const FaultedRun& run) {
        EXPECT_EQ(run.result.exitCode, 0) << run.result.output.toStdString();
        EXPECT_EQ(run.result.output, QByteArray());
    };
    const auto newDataWhole = [this](const FaultedRun& run) {
        if (run.result.exitCode == 0) {
            EXPECT_TRUE(isWholeDataFolder(dataFolder()))
                << folderEntries(dataFolder()).join(' ').toStdString();
            return FaultOutcome::Succeeded;
        }
        // A failure must exit 1 and leave no data folder at all, and a run on the sound disk must
        // then build a whole one.
        EXPECT_EQ(run.result.exitCode, 1) << run.result.output.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dataFolder()))
            << "a failed run left " << folderEntries(dataFolder()).join(' ').toStdString();
        EXPECT_EQ(runNewData({dataFolder()}).exitCode, 0) << "the next run";
        EXPECT_TRUE(isWholeDataFolder(dataFolder()));
        return FaultOutcome::ErrorTold;
    };
    runFaultLoops(
        faults,
        {
            {QStringLiteral("AliasSetup"),
             [&] {
                 fresh();
                 // The other alias is written through the engine before the run, so the check can
                 // see whether the run dropped it.
                 seedOtherAlias();
             },
             [&](const QProcessEnvironment& env) { return run(bin(QStringLiteral("AliasSetup")), {}, env); },
             [&](const FaultedRun& run) {
                 nothingSaid(run);
                 EXPECT_TRUE(findAlias(QStringLiteral("stary"))) << "the other alias is gone";
                 return aliasRegistered() ? FaultOutcome::Succeeded : FaultOutcome::ErrorTold;
             }},
            {QStringLiteral("talerzan-newdata"), fresh,
             [&](const QProcessEnvironment& env) {
                 return run(bin(QStringLiteral("talerzan-newdata")), {dataFolder()}, env);
             },
             newDataWhole, kEveryKind, kErrors, kModes, false, kSamplesOfEightTables},
            {QStringLiteral("first-start"), fresh,
             [&](const QProcessEnvironment& env) { return firstStart(env); },
             [&](const FaultedRun& run) {
                 // Success needs all three pieces: the drive map file, a whole data folder and the
                 // registered alias.
                 const bool whole = QFileInfo::exists(config() + QStringLiteral("/talerzan/drives.ini")) &&
                                    isWholeDataFolder(dataFolder()) && aliasRegistered();
                 if (run.result.exitCode == 0) {
                     EXPECT_TRUE(whole) << run.result.output.toStdString();
                     return FaultOutcome::Succeeded;
                 }
                 // After a failure the data folder is either absent or whole, never partly made.
                 EXPECT_TRUE(!QFileInfo::exists(dataFolder()) || isWholeDataFolder(dataFolder()));
                 // The next run gets the plain system environment rather than the faulted one this
                 // check was handed, and it must recover from whatever the failed run left.
                 const FaultRunResult next = firstStart(QProcessEnvironment::systemEnvironment());
                 EXPECT_EQ(next.exitCode, 0) << "the next run:\n" << next.output.toStdString();
                 EXPECT_TRUE(isWholeDataFolder(dataFolder()) && aliasRegistered()) << "after the next run";
                 return FaultOutcome::ErrorTold;
             },
             kEveryKind, kErrors, kModes, false, kSamplesOfEightTables},
        });
}

} // namespace
