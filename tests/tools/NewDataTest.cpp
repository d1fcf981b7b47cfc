#include "app/data/TableLayouts.h"
#include "tests/support/DataFileReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace {

struct Outcome {
    int exitCode;
    QString errors;
};

Outcome runIn(const QString& workingFolder, const QStringList& arguments) {
    QProcess tool;
    tool.setWorkingDirectory(workingFolder);
    tool.start(qEnvironmentVariable("TALERZAN_BIN") + "/talerzan-newdata", arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    const QByteArray errors = tool.readAllStandardError();
    // Into the test's output, where a sanitizer's report fails the test whatever the exit code.
    std::cerr << errors.constData();
    return {tool.exitCode(), QString::fromUtf8(errors)};
}

int runNewData(const QStringList& arguments) {
    return runIn(QDir::currentPath(), arguments).exitCode;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(NewData, CreatesTheEightTableFilesAndNothingElse) {
    QTemporaryDir root;
    const QString folder = root.filePath("Talz/Dane_bar");
    ASSERT_EQ(runNewData({folder}), 0);
    QStringList expected;
    for (const TableLayout& layout : dataFolderLayouts())
        expected << layout.fileName;
    expected.sort();
    EXPECT_EQ(entries(folder), expected);
}

// The first filtered read of the purchases would otherwise make it, and the user would wait for it.
TEST(NewData, MakesTheEnginesRangeIndexWithThePurchaseFile) {
    QTemporaryDir root;
    ASSERT_EQ(runNewData({root.path()}), 0);
    EXPECT_TRUE(storedIndexes(root.filePath("Towary.DB")).contains("tz_DataZakupu"));
    EXPECT_EQ(checkIntegrity(root.filePath("Towary.DB")), "ok");
}

TEST(NewData, RefusesAFolderThatHoldsATableFileInAnyLetterCase) {
    QTemporaryDir root;
    QFile stray(root.filePath("towary.db"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("keep me");
    stray.close();
    EXPECT_NE(runNewData({root.path()}), 0);
    EXPECT_EQ(entries(root.path()), QStringList{"towary.db"});
    ASSERT_TRUE(stray.open(QIODevice::ReadOnly));
    EXPECT_EQ(stray.readAll(), "keep me");
}

// Anything but one folder prints the usage, exits 2 and leaves the working folder empty.
TEST(NewData, AnswersOptionsAndWrongArgumentCountsWithItsUsage) {
    const QList<QStringList> cases{{}, {"--help"}, {"-h"}, {"-x"}, {"--", "a"}, {"a", "b"}, {"--help", "a"}};
    for (const QStringList& arguments : cases) {
        QTemporaryDir work;
        const Outcome run = runIn(work.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith("usage: talerzan-newdata FOLDER")) << run.errors.toStdString();
        EXPECT_EQ(entries(work.path()), QStringList{}) << arguments.join(' ').toStdString();
    }
}

TEST(NewData, TakesAFolderNamedLikeAnOptionWhenItIsWrittenAsAPath) {
    QTemporaryDir work;
    EXPECT_EQ(runIn(work.path(), {"./--help"}).exitCode, 0);
    EXPECT_EQ(entries(work.path()), QStringList{"--help"});
}

} // namespace
