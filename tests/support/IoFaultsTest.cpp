/*
 * Tests the shim end to end. Each case runs a bash script that writes three files with dd in a
 * scratch folder and one file beside it, then checks which files remain, how many faults were
 * injected and how many calls of each kind were counted. The second test drives the same script
 * through runFaultLoops and checks the order of its runs and its tally. The fixture skips when the
 * shim is missing and empties the folder before each run.
 */
#include "tests/support/FaultLoop.h"
#include "tests/support/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes f1, f2, f3 in the folder and one file beside it, which no fault reaches.
FaultRunResult writeThreeFiles(const QString& folder, const QProcessEnvironment& environment) {
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(folder);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    // The redirect writes beside outside the folder, where nothing counts; dd opens each fN
    // itself, one create and one write per file.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral(
                     "echo beside > ../beside; for i in 1 2 3; do echo $i | dd of=f$i status=none; done")});
    shell.waitForFinished();
    // Only the exit code and the merged output are filled.
    return {shell.exitCode(), shell.readAll(), QString(), QStringList()};
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class IoFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto reason = IoFaults::unavailable())
            GTEST_SKIP() << reason->toStdString();
        QDir(m_scratch.path()).mkdir(QStringLiteral("dane"));
    }
    QString folder() const { return QDir(m_scratch.path()).filePath(QStringLiteral("dane")); }
    // Removes the files but keeps the folder, so each run starts with nothing to find.
    void empty() const {
        for (const QString& name : filesIn(folder()))
            QFile::remove(QDir(folder()).filePath(name));
    }

    QTemporaryDir m_scratch;
};

// The files expected afterwards and the expected injected count.
struct ShimCase {
    std::optional<IoFault> fault;
    QStringList files;
    int injected;
};

// Only the chosen call of its kind fails, once or from there on, and only under the folder; every
// call of every kind there is counted.
TEST_F(IoFaultsTest, FailsTheChosenCallUnderTheFolderAndCountsEveryKind) {
    IoFaults faults(folder());
    // Create #2 once loses f2 only; for good, f2 and f3 both fail, two injections. Write #1 fails
    // after f1's create, so all three files exist, f1 empty.
    const ShimCase cases[] = {
        {std::nullopt, {"f1", "f2", "f3"}, 0},
        {IoFault{IoKind::Create, 2, EIO, FaultMode::Once}, {"f1", "f3"}, 1},
        {IoFault{IoKind::Create, 2, ENOSPC, FaultMode::ForGood}, {"f1"}, 2},
        {IoFault{IoKind::Write, 1, EIO, FaultMode::Once}, {"f1", "f2", "f3"}, 1},
    };
    for (const ShimCase& c : cases) {
        SCOPED_TRACE(c.fault ? describe(*c.fault).toStdString() : "no fault");
        empty();
        faults.prepare(c.fault);
        writeThreeFiles(folder(), faults.environment());
        EXPECT_EQ(filesIn(folder()), c.files);
        EXPECT_EQ(faults.injected(), c.injected);
        // A failed create still counts, so three in each case; writes follow the files made, e.g.
        // one when only f1 exists.
        EXPECT_EQ(faults.calls(IoKind::Create), 3);
        EXPECT_EQ(faults.calls(IoKind::Write), c.files.size());
        EXPECT_EQ(faults.calls(IoKind::Rename), 0);
        // Outside the folder, beside is written in every case.
        EXPECT_TRUE(QFileInfo::exists(QDir(m_scratch.path()).filePath(QStringLiteral("beside"))));
    }
}

// The loops make one counting run and then one run per call of each kind, errno and mode.
TEST_F(IoFaultsTest, LoopsRunEveryCallOfEveryKindOnceAndForGood) {
    IoFaults faults(folder());
    QStringList seen;
    // The counting run finds three creates, so K runs 1 to 3, once and then for good, each with
    // EIO.
    const std::vector<FaultTally> tallies = runFaultLoops(
        faults, {{QStringLiteral("trzy pliki"),
                  [this] { empty(); },
                  [this](const QProcessEnvironment& env) { return writeThreeFiles(folder(), env); },
                  [&](const FaultedRun& run) {
                      seen << (run.fault ? describe(*run.fault) : QStringLiteral("count"));
                      // Any faulted create leaves two files, so each of the six faulted runs is
                      // ErrorTold.
                      return filesIn(folder()).size() == 3 ? FaultOutcome::Succeeded
                                                           : FaultOutcome::ErrorTold;
                  },
                  {IoKind::Create},
                  {EIO}}});
    EXPECT_EQ(seen,
              QStringList({"count", "create #1 EIO once", "create #2 EIO once", "create #3 EIO once",
                           "create #1 EIO for good", "create #2 EIO for good", "create #3 EIO for good"}));
    // One tally: seven runs, one success, six errors told.
    ASSERT_EQ(tallies.size(), 1u);
    EXPECT_EQ(tallies[0].runs, 7);
    EXPECT_EQ(tallies[0].succeeded, 1);
    EXPECT_EQ(tallies[0].errorTold, 6);
    EXPECT_EQ(tallies[0].notReached, 0);
}

} // namespace
