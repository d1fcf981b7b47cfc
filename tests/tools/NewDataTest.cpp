/*
 * Runs talerzan-newdata against fresh temporary folders and checks what it leaves on disk. A good
 * run leaves exactly the table files and a sound purchase table with its stored index. A refusal
 * leaves the folder untouched, and a wrong argument gives the usage text with exit code 2.
 */
#include "tests/support/DataFileReader.h"
#include "tests/tools/NewDataRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(NewData, CreatesTheEightTableFilesAndNothingElse) {
    QTemporaryDir root;
    const QString folder = root.filePath("Talz/Dane_bar");
    // The path's parents do not exist yet, so the tool has to create the whole chain.
    ASSERT_EQ(runNewData({folder}).exitCode, 0);
    EXPECT_EQ(folderEntries(folder), tableFileNames());
}

// The first filtered read of the purchases would otherwise make it, and the user would wait for it.
TEST(NewData, MakesTheEnginesRangeIndexWithThePurchaseFile) {
    QTemporaryDir root;
    ASSERT_EQ(runNewData({root.path()}).exitCode, 0);
    EXPECT_TRUE(storedIndexes(root.filePath("Towary.DB")).contains("tz_DataZakupu"));
    EXPECT_EQ(checkIntegrity(root.filePath("Towary.DB")), "ok");
}

TEST(NewData, RefusesAFolderThatHoldsATableFileInAnyLetterCase) {
    QTemporaryDir root;
    QFile stray(root.filePath("towary.db"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("keep me");
    stray.close();
    EXPECT_NE(runNewData({root.path()}).exitCode, 0);
    // The folder must still hold only the stray file, with its bytes unchanged, so the refusal
    // neither created nor overwrote anything.
    EXPECT_EQ(folderEntries(root.path()), QStringList{"towary.db"});
    ASSERT_TRUE(stray.open(QIODevice::ReadOnly));
    EXPECT_EQ(stray.readAll(), "keep me");
}

// Anything but one folder prints the usage, exits 2 and leaves the working folder empty.
TEST(NewData, AnswersOptionsAndWrongArgumentCountsWithItsUsage) {
    // No arguments, help options, an unknown option, a folder after "--", two folders, and help
    // together with a folder.
    const QList<QStringList> cases{{}, {"--help"}, {"-h"}, {"-x"}, {"--", "a"}, {"a", "b"}, {"--help", "a"}};
    for (const QStringList& arguments : cases) {
        QTemporaryDir work;
        const NewDataOutcome run = runNewData(arguments, work.path());
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith("usage: talerzan-newdata FOLDER")) << run.errors.toStdString();
        EXPECT_EQ(folderEntries(work.path()), QStringList{}) << arguments.join(' ').toStdString();
    }
}

TEST(NewData, TakesAFolderNamedLikeAnOptionWhenItIsWrittenAsAPath) {
    QTemporaryDir work;
    // The ./ prefix makes the argument a path, so a folder literally named --help is created.
    EXPECT_EQ(runNewData({"./--help"}, work.path()).exitCode, 0);
    EXPECT_EQ(folderEntries(work.path()), QStringList{"--help"});
}

} // namespace
