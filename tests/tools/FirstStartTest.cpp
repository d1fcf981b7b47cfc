#include "tests/tools/NewDataRun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// scripts/first-start of this source tree with the home folder given and no other configuration.
int runFirstStart(const QString& home) {
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.remove("XDG_CONFIG_HOME");
    script.setProcessEnvironment(environment);
    script.start(qEnvironmentVariable("TALERZAN_SOURCE") + "/scripts/first-start",
                 {qEnvironmentVariable("TALERZAN_BIN")});
    EXPECT_TRUE(script.waitForFinished(60000));
    return script.exitCode();
}

// Only a whole data folder counts as there: one that talerzan-newdata was stopped in the middle of
// is finished, and a whole one in other letters is kept and no second one made.
TEST(FirstStart, TakesOnlyAWholeDataFolderForOne) {
    struct Case {
        const char* what;
        std::function<void(const QString& home)> before;
        QString folder;
    };
    const auto madeBy = [](const QString& folder) { ASSERT_EQ(runNewData({folder}).exitCode, 0); };
    const Case cases[] = {
        {"stopped while the tables were made",
         [](const QString& home) { ASSERT_TRUE(QDir().mkpath(home + "/Talz/Dane_bar/.nowy")); },
         "Talz/Dane_bar"},
        {"stopped while the tables moved in",
         [&](const QString& home) {
             ASSERT_TRUE(QDir().mkpath(home + "/Talz/Dane_bar"));
             madeBy(home + "/Talz/Dane_bar/.gotowy");
             ASSERT_TRUE(
                 QFile::rename(home + "/Talz/Dane_bar/.gotowy/Towary.DB", home + "/Talz/Dane_bar/Towary.DB"));
         },
         "Talz/Dane_bar"},
        {"whole, in lower case", [&](const QString& home) { madeBy(home + "/talz/dane_bar"); },
         "talz/dane_bar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        c.before(home.path());
        ASSERT_EQ(runFirstStart(home.path()), 0);
        EXPECT_TRUE(isWholeDataFolder(home.filePath(c.folder)));
        EXPECT_EQ(folderEntries(home.path()), (QStringList{".config", c.folder.section('/', 0, 0)}));
    }
}

} // namespace
