/*
 * Runs the AliasSetup tool as a separate process with various command lines and checks the alias
 * it leaves in the engine configuration. Each test points XDG_CONFIG_HOME at a temporary folder,
 * so runs never share an engine.ini. Some cases first seed an alias through the Dbi calls to see
 * whether the tool keeps or replaces it. Further tests read back a quoted path, resolve the
 * default data folder through mapped drives, and check that the written file is durable at the
 * tool's exit.
 */
#include "platform/db/Database.h"
#include "platform/db/DbiAlias.h"
#include "platform/db/EngineConfig.h"
#include "platform/db/Errors.h"
#include "platform/os/CodePage.h"
#include "platform/os/Drives.h"
#include "tests/support/DurabilityCheck.h"
#include "tests/support/RecordedToExit.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tz::db;

namespace {

// Canonical form of the folder holding the tool, used where a case expects a path built from it;
// empty when TALERZAN_BIN names no existing folder.
QString toolFolder() {
    return QDir(qEnvironmentVariable("TALERZAN_BIN")).canonicalPath();
}

// The parameter string expected for path-based drivers, e.g. standardParams("p", "PARADOX") gives
// PATH:"p";DEFAULT DRIVER:"PARADOX";ENABLE BCD:"FALSE".
QString standardParams(const QString& path, const QString& driver) {
    return "PATH:\"" + path + "\";DEFAULT DRIVER:\"" + driver + "\";ENABLE BCD:\"FALSE\"";
}

// Finding these parameters after a run shows the tool left the seeded alias untouched.
const QString kOldParams = QStringLiteral("PATH:\"old\"");

struct CommandLine {
    const char* title;
    QStringList arguments;
    QString seededAlias; // registered before the run with kOldParams, when not empty
    // lookedUp is the alias name read back after the run; an empty expected means no alias of that
    // name may exist.
    QString lookedUp;
    std::optional<EngineAlias> expected;
};

// In these expectations, PARADOX, standard in any ASCII case, dbase and AsciiDrv give the PATH
// form, INTRBASE a SERVER NAME, and any other driver, even an empty one, a DATABASE NAME. A
// leading minus replaces an existing alias, a bare minus or empty name registers nothing, and a
// fourth argument is ignored. The ſ case expects the driver stored with a question mark and the
// DATABASE NAME form, since it is not standard in ASCII case.
std::vector<CommandLine> commandLines() {
    const QString defaults = standardParams("\\talz\\dane_bar", "PARADOX");
    // clang-format off
    return {
        {"no arguments", {}, "", "dane_bar", EngineAlias{"PARADOX", defaults}},
        {"no arguments keep an existing alias", {}, "dane_bar", "dane_bar", EngineAlias{"PARADOX", kOldParams}},
        {"-dane_bar deletes first", {"-dane_bar"}, "dane_bar", "dane_bar", EngineAlias{"PARADOX", defaults}},
        {"-dane_bar without an alias", {"-dane_bar"}, "", "dane_bar", EngineAlias{"PARADOX", defaults}},
        {"- alone registers nothing", {"-"}, "dane_bar", "dane_bar", EngineAlias{"PARADOX", kOldParams}},
        {"- alone leaves no empty alias", {"-"}, "", "", std::nullopt},
        {"empty first argument", {""}, "", "", std::nullopt},
        {"empty first argument registers no dane_bar", {""}, "", "dane_bar", std::nullopt},
        {"empty second argument", {"dane_bar", ""}, "", "dane_bar", EngineAlias{"PARADOX", standardParams(toolFolder() + "/Data", "PARADOX")}},
        {"standard in lower case", {"a", "p", "standard"}, "", "a", EngineAlias{"PARADOX", standardParams("p", "standard")}},
        {"dbase in lower case", {"a", "p", "dbase"}, "", "a", EngineAlias{"dbase", standardParams("p", "dbase")}},
        {"ASCIIDRV", {"a", "p", "AsciiDrv"}, "", "a", EngineAlias{"AsciiDrv", standardParams("p", "AsciiDrv")}},
        {"INTRBASE", {"a", "srv:/db.gdb", "INTRBASE"}, "", "a", EngineAlias{"INTRBASE", "SERVER NAME:\"srv:/db.gdb\""}},
        {"other driver", {"a", "baza", "ORACLE"}, "", "a", EngineAlias{"ORACLE", "DATABASE NAME:\"baza\""}},
        {"empty driver", {"a", "baza", ""}, "", "a", EngineAlias{"", "DATABASE NAME:\"baza\""}},
        {"non-ASCII letter is no ASCII case", {"a", "p", "ſtandard"}, "", "a", EngineAlias{"?tandard", "DATABASE NAME:\"p\""}},
        {"path with a double quote", {"a", "c:\\a\"b"}, "", "a", EngineAlias{"PARADOX", standardParams("c:\\a\"b", "PARADOX")}},
        {"fourth argument", {"a", "p", "PARADOX", "-x"}, "", "a", EngineAlias{"PARADOX", standardParams("p", "PARADOX")}},
        {"Polish letters", {"bazaŻółć", "c:\\dane\\źdźbło", "sterownikŁ"}, "", "bazaŻółć", EngineAlias{"sterownikŁ", "DATABASE NAME:\"c:\\dane\\źdźbło\""}},
        {"Polish letters deleted first", {"-bazaŻółć", "p"}, "bazaŻółć", "bazaŻółć", EngineAlias{"PARADOX", standardParams("p", "PARADOX")}},
    };
    // clang-format on
}

// Each test works on an engine.ini of its own, which the tool inherits through the environment.
class ConfigHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_configHome.isValid());
        // The ASSERT stops the test before the tool could run with the real configuration folder;
        // QProcess passes this environment on to the tool.
        qputenv("XDG_CONFIG_HOME", m_configHome.path().toUtf8());
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    // Registers the alias with kOldParams between its own DbiInit and DbiExit, so the engine is
    // shut down again before the tool starts.
    static void seed(const QString& name) {
        ASSERT_EQ(DbiInit(), DBIERR_NONE);
        ASSERT_EQ(DbiAddAlias(tz::os::toOem(name), "PARADOX", kOldParams, true), DBIERR_NONE);
        ASSERT_EQ(DbiExit(), DBIERR_NONE);
    }

    // The tool must end normally, with code 0 and without a word on either stream.
    static void runAliasSetup(const QStringList& arguments) {
        QProcess tool;
        tool.start(qEnvironmentVariable("TALERZAN_BIN") + "/AliasSetup", arguments);
        // A 30 second bound, so a hanging tool fails the test instead of blocking the suite.
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0);
        EXPECT_EQ(tool.readAllStandardOutput(), QByteArray());
        EXPECT_EQ(tool.readAllStandardError(), QByteArray());
    }

    QTemporaryDir m_configHome;
};

class AliasSetupRun : public ConfigHome, public ::testing::WithParamInterface<CommandLine> {};

void PrintTo(const CommandLine& c, std::ostream* os) {
    *os << c.title;
}

} // namespace

TEST_P(AliasSetupRun, RegistersWhatTheCommandLineAsks) {
    const CommandLine& c = GetParam();
    if (!c.seededAlias.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(seed(c.seededAlias));
    }
    ASSERT_NO_FATAL_FAILURE(runAliasSetup(c.arguments));

    const auto alias = findAlias(c.lookedUp);
    // Presence is compared first, so an unexpected or missing alias fails before expected is
    // dereferenced.
    ASSERT_EQ(alias.has_value(), c.expected.has_value());
    if (alias) {
        EXPECT_EQ(alias->driverType, c.expected->driverType);
        EXPECT_EQ(alias->params, c.expected->params);
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLines, AliasSetupRun, ::testing::ValuesIn(commandLines()));

TEST_F(ConfigHome, PathWithQuotesIsReadBackWhole) {
    // The path holds a double quote followed by ";x", which could end the quoted value early;
    // param must return all of it.
    ASSERT_NO_FATAL_FAILURE(runAliasSetup({"dane_bar", "c:\\a\"b\";x"}));
    const auto alias = findAlias("dane_bar");
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->param("PATH"), "c:\\a\"b\";x");
    EXPECT_EQ(alias->param("DEFAULT DRIVER"), "PARADOX");
}

// Maps drive c to a folder holding Talz/Dane_bar and drive d to the configuration folder. It then
// runs the tool without arguments, so the alias path \talz\dane_bar has no drive letter and the
// current folder decides which mapped drive resolves it.
TEST_F(ConfigHome, WithItsDefaultsTheEngineFindsTheDataFolderOnTheCurrentDrive) {
    QTemporaryDir drive;
    ASSERT_TRUE(QDir(drive.path()).mkpath("Talz/Dane_bar"));
    tz::os::DriveMap map;
    map.set(u'c', drive.path());
    map.set(u'd', m_configHome.path());
    tz::os::setDrives(map);
    const QString saved = QDir::currentPath();
    QDir::setCurrent(drive.path());
    ASSERT_NO_FATAL_FAILURE(runAliasSetup({}));
    EXPECT_EQ(QFileInfo(resolveDatabaseFolder("dane_bar")).canonicalFilePath(),
              QFileInfo(drive.filePath("Talz/Dane_bar")).canonicalFilePath());
    // Moving the current folder onto drive d makes the same alias fail to resolve.
    QDir::setCurrent(m_configHome.path());
    EXPECT_THROW(resolveDatabaseFolder("dane_bar"), EngineError) << "drive d holds no data folder";
    QDir::setCurrent(saved);
}

// The configuration file and its folder are on the disk before the tool ends, so a cut afterwards
// keeps the alias.
TEST(AliasSetupDurability, TheAliasIsOnTheDiskWhenTheToolEnds) {
    // Skipped where the file-system recorder cannot run, with its reason in the test output.
    if (const std::optional<QString> reason = FsRecorder::unavailable())
        GTEST_SKIP() << reason->toStdString();
    const RecordedRun run = recordedToExit(toolFolder() + "/AliasSetup", {});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(QFileInfo(run.folder + "/.config/talerzan/engine.ini").size() > 0);
    // All faults found at the exit point are joined into one string, so an empty string means none
    // and a failure lists each of them.
    EXPECT_EQ(durabilityFaults(run, "exit").join(u'\n').toStdString(), "");
}
