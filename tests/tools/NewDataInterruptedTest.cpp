#include "tests/support/DataFileReader.h"
#include "tests/tools/NewDataRun.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool straceCanTrace() {
    QProcess strace;
    strace.start("strace", {"-o", "/dev/null", "true"});
    return strace.waitForFinished(10000) && strace.exitStatus() == QProcess::NormalExit &&
           strace.exitCode() == 0;
}

// strace kills the tool on entering the n-th of these calls, before it acts: every call that changes
// what a folder holds, so the kills stop it between any two of its files and folders.
const std::string kFolderChanges[] = {"mkdir,mkdirat", "rename,renameat,renameat2", "unlink,unlinkat",
                                      "rmdir"};

QStringList killAt(const QString& calls, int n) {
    return {"strace",
            "-f",
            "-qq",
            "-o",
            "/dev/null",
            "-e",
            "trace=" + calls,
            "-e",
            QString("inject=%1:signal=KILL:when=%2").arg(calls).arg(n)};
}

// Table files present in a folder that is not yet whole are sound, and nothing else of ours lies
// beside them but the folder the next run finishes from.
void expectOnlySoundTables(const QString& folder, const QString& at) {
    for (const QString& name : folderEntries(folder)) {
        if (name == ".nowy" || name == ".gotowy")
            continue;
        ASSERT_TRUE(tableFileNames().contains(name)) << at.toStdString() << ": " << name.toStdString();
        EXPECT_EQ(checkIntegrity(QDir(folder).filePath(name)), "ok")
            << at.toStdString() << ": " << name.toStdString();
    }
}

// Parameters: whether the folder exists (empty) before the run, and the calls to kill the tool at.
class NewDataInterrupted : public testing::TestWithParam<std::tuple<bool, std::string>> {};

TEST_P(NewDataInterrupted, LeavesNoFolderOrAWholeOneAndTheNextRunEndsWithAWholeOne) {
    if (!straceCanTrace())
        GTEST_SKIP() << "strace cannot trace here, so the tool cannot be stopped at a chosen call";
    const auto [folderExists, calls] = GetParam();
    for (int n = 1;; ++n) {
        QTemporaryDir root;
        const QString folder = root.filePath("Talz/Dane_bar");
        if (folderExists) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        const NewDataOutcome cut =
            runNewData({folder}, root.path(), killAt(QString::fromStdString(calls), n));
        if (cut.finished) {
            ASSERT_EQ(cut.exitCode, 0) << cut.errors.toStdString();
            EXPECT_TRUE(isWholeDataFolder(folder));
            break;
        }
        const QString at = QString("killed at %1 number %2").arg(QString::fromStdString(calls)).arg(n);
        if (folderExists)
            expectOnlySoundTables(folder, at);
        else
            EXPECT_TRUE(!QFileInfo::exists(folder) || isWholeDataFolder(folder)) << at.toStdString();
        const NewDataOutcome next = runNewData({folder}, root.path());
        EXPECT_EQ(next.exitCode, 0) << at.toStdString() << ": " << next.errors.toStdString();
        EXPECT_TRUE(isWholeDataFolder(folder)) << at.toStdString();
        EXPECT_EQ(folderEntries(root.filePath("Talz")), QStringList{"Dane_bar"}) << at.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, NewDataInterrupted,
                         testing::Combine(testing::Bool(), testing::ValuesIn(kFolderChanges)),
                         [](const testing::TestParamInfo<NewDataInterrupted::ParamType>& info) {
                             const QString calls =
                                 QString::fromStdString(std::get<1>(info.param)).section(',', 0, 0);
                             return (std::get<0>(info.param) ? "IntoAnEmptyFolder_" : "NewFolder_") +
                                    calls.toStdString();
                         });

} // namespace
