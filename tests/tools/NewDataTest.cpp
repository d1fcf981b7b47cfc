#include "app/data/TableLayouts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int runNewData(const QStringList& arguments) {
    QProcess tool;
    tool.start(qEnvironmentVariable("TALERZAN_BIN") + "/talerzan-newdata", arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    return tool.exitCode();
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

TEST(NewData, WantsExactlyOneFolder) { EXPECT_EQ(runNewData({}), 2); }

} // namespace
