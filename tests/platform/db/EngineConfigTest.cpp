/*
 * Tests the alias store behind the Dbi calls. It checks where the configuration file lives and
 * that parameter strings and names of any content come back unchanged after a save. It also checks
 * that refused or failing calls leave the store as it was. Each test gets its own XDG_CONFIG_HOME
 * in a temporary folder and a started engine session. Tests that end the session themselves start
 * a new one before returning, so TearDown's DbiExit has one to end.
 */
#include "platform/db/EngineConfig.h"

#include "platform/db/DbiAlias.h"
#include "platform/os/CodePage.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tz::db;

namespace {

class EngineConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_configHome.isValid());
        qputenv("XDG_CONFIG_HOME", m_configHome.path().toUtf8());
        ASSERT_EQ(DbiInit(), DBIERR_NONE);
    }
    void TearDown() override {
        DbiExit();
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Names and driver types are passed in their OEM form; the final true is the form the store
    // accepts, since false is refused with ErrNotSupported.
    static DBIResult add(const QString& name, const QString& params, const QString& type = "PARADOX") {
        return DbiAddAlias(tz::os::toOem(name), tz::os::toOem(type), params, true);
    }

    static QString paramsOf(const QString& name) {
        const auto alias = findAlias(name);
        // A missing alias reads as <missing>, which no expected string equals, so a lost alias
        // fails the comparison instead of dereferencing an empty result.
        return alias ? alias->params : QStringLiteral("<missing>");
    }

    QTemporaryDir m_configHome;
};

} // namespace

TEST_F(EngineConfigTest, ConfigLivesUnderXdgConfigHome) {
    EXPECT_EQ(engineConfigPath(), m_configHome.path() + "/talerzan/engine.ini");
    ASSERT_EQ(add("dane_bar", "PATH:\"x\""), DBIERR_NONE);
    ASSERT_EQ(DbiCfgSave(), DBIERR_NONE);
    EXPECT_TRUE(QFile::exists(engineConfigPath()));
}

TEST_F(EngineConfigTest, ParameterStringsComeBackExactlyAndLeaveOtherAliasesAlone) {
    // Strings that could break an INI file or QSettings: separators, line breaks, a section
    // header, an injected neighbour section, @ByteArray and @Variant markers, comment signs,
    // percent escapes, trailing backslashes, blanks and non-ASCII text.
    const QStringList awkward{
        "PATH:\"c:\\a\"b\";DEFAULT DRIVER:\"PARADOX\"",
        "a;b;c",
        "line1\nline2\r\nline3\r",
        "k=v=w",
        "[dane_bar]",
        "\n[neighbour]\nType=EVIL\nParams=EVIL",
        "c:\\talz\\dane_bar\\",
        "\\\\server\\share\\n",
        "@ByteArray(abc)",
        "@Variant(\\0\\0)",
        "a,b,c",
        "  blanks around  ",
        "",
        "\ttab",
        "#not a comment",
        ";not a comment",
        "\"quoted\"",
        "zażółć gęślą jaźń",
        "x\\",
        "%41%U0041",
    };
    ASSERT_EQ(add("neighbour", "PATH:\"/keep\""), DBIERR_NONE);
    for (qsizetype i = 0; i < awkward.size(); ++i)
        ASSERT_EQ(add(QString("alias%1").arg(i), awkward[i]), DBIERR_NONE) << i;
    ASSERT_EQ(DbiCfgSave(), DBIERR_NONE);
    // Reading back after the session ends checks what was saved, not only what the session held.
    ASSERT_EQ(DbiExit(), DBIERR_NONE);

    for (qsizetype i = 0; i < awkward.size(); ++i)
        EXPECT_EQ(paramsOf(QString("alias%1").arg(i)), awkward[i]) << i;
    const auto neighbour = findAlias("neighbour");
    ASSERT_TRUE(neighbour);
    EXPECT_EQ(neighbour->params, "PATH:\"/keep\"");
    EXPECT_EQ(neighbour->driverType, "PARADOX");
    // One group per alias plus the neighbour; an injected section header would show up as an extra
    // group.
    EXPECT_EQ(QSettings(engineConfigPath(), QSettings::IniFormat).childGroups().size(), awkward.size() + 1);
    ASSERT_EQ(DbiInit(), DBIERR_NONE);
}

TEST_F(EngineConfigTest, AnyNameFindsItsOwnAlias) {
    // Names differing only in case or carrying path separators, INI syntax or non-ASCII letters
    // must each map to a group of their own.
    const QStringList names{"dane_bar", "Dane_bar", "baza Żółw", "a/b", "a\\b", "a//b", "/",  "\\",
                            "[x]",      "k=v",      "%41",       "A",   "41",   ";#",   "\"", " "};
    for (const QString& name : names)
        ASSERT_EQ(add(name, "PATH:\"" + name + "\""), DBIERR_NONE) << name.toStdString();
    ASSERT_EQ(DbiExit(), DBIERR_NONE);
    for (const QString& name : names)
        EXPECT_EQ(paramsOf(name), "PATH:\"" + name + "\"") << name.toStdString();
    // Lookup is exact: neither a name with its Polish letters folded to ASCII nor a different case
    // finds an alias.
    EXPECT_FALSE(findAlias("baza Zolw"));
    EXPECT_FALSE(findAlias("DANE_BAR"));
    ASSERT_EQ(DbiInit(), DBIERR_NONE);
}

TEST_F(EngineConfigTest, DriverTypeIsReadBackFromItsOemForm) {
    // The type is given already in OEM form; findAlias must return it converted back to the
    // original text.
    ASSERT_EQ(DbiAddAlias("x", tz::os::toOem("sterownikŁ"), "", true), DBIERR_NONE);
    EXPECT_EQ(findAlias("x")->driverType, "sterownikŁ");
}

TEST_F(EngineConfigTest, AddingAnExistingAliasKeepsTheOldOne) {
    ASSERT_EQ(add("dane_bar", "PATH:\"old\"", "PARADOX"), DBIERR_NONE);
    // A second add under the same name is refused, and neither its params nor its driver type
    // replace the first.
    EXPECT_EQ(add("dane_bar", "PATH:\"new\"", "DBASE"), ErrAliasExists);
    ASSERT_EQ(DbiCfgSave(), DBIERR_NONE);
    EXPECT_EQ(paramsOf("dane_bar"), "PATH:\"old\"");
    EXPECT_EQ(findAlias("dane_bar")->driverType, "PARADOX");
}

TEST_F(EngineConfigTest, DeleteFindsTheNameByItsOemForm) {
    ASSERT_EQ(add("baza Żółw", "PATH:\"old\""), DBIERR_NONE);
    ASSERT_EQ(add("other", "PATH:\"other\""), DBIERR_NONE);
    EXPECT_EQ(DbiDeleteAlias("baza Żółw"), DBIERR_NONE);
    // A deleted name is gone at once: deleting it again, like deleting a name never added, gives
    // ErrUnknownAlias.
    EXPECT_EQ(DbiDeleteAlias("baza Żółw"), ErrUnknownAlias);
    EXPECT_EQ(DbiDeleteAlias("never"), ErrUnknownAlias);
    ASSERT_EQ(DbiCfgSave(), DBIERR_NONE);
    EXPECT_FALSE(findAlias("baza Żółw"));
    EXPECT_EQ(paramsOf("other"), "PATH:\"other\"");

    // A deleted name can be added again with new params.
    EXPECT_EQ(add("baza Żółw", "PATH:\"new\""), DBIERR_NONE);
    ASSERT_EQ(DbiCfgSave(), DBIERR_NONE);
    EXPECT_EQ(paramsOf("baza Żółw"), "PATH:\"new\"");
}

TEST_F(EngineConfigTest, RefusedCallsChangeNothing) {
    ASSERT_EQ(add("dane_bar", "PATH:\"keep\""), DBIERR_NONE);
    EXPECT_EQ(add("", "PATH:\"empty\""), ErrInvalidAliasName);
    EXPECT_EQ(DbiDeleteAlias(""), ErrInvalidAliasName);
    EXPECT_EQ(DbiAddAlias("session", "PARADOX", "", false), ErrNotSupported);
    ASSERT_EQ(DbiExit(), DBIERR_NONE);

    // After DbiExit every call reports ErrNotInitialized, including a second DbiExit.
    EXPECT_EQ(add("late", ""), ErrNotInitialized);
    EXPECT_EQ(DbiDeleteAlias("dane_bar"), ErrNotInitialized);
    EXPECT_EQ(DbiCfgSave(), ErrNotInitialized);
    EXPECT_EQ(DbiExit(), ErrNotInitialized);

    EXPECT_EQ(paramsOf("dane_bar"), "PATH:\"keep\"");
    EXPECT_FALSE(findAlias(""));
    EXPECT_FALSE(findAlias("session"));
    EXPECT_FALSE(findAlias("late"));
    // Only dane_bar reached the file; none of the refused calls wrote a group.
    EXPECT_EQ(QSettings(engineConfigPath(), QSettings::IniFormat).childGroups().size(), 1);
    ASSERT_EQ(DbiInit(), DBIERR_NONE);
}

TEST_F(EngineConfigTest, UnwritableConfigIsReported) {
    DbiExit();
    // A plain file is made and then used as XDG_CONFIG_HOME, so no configuration folder can be
    // created beneath it.
    QFile blocker(m_configHome.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", blocker.fileName().toUtf8());
    ASSERT_EQ(DbiInit(), DBIERR_NONE);
    ASSERT_EQ(add("dane_bar", "PATH:\"x\""), DBIERR_NONE);
    // The failure is reported both by the explicit save and by DbiExit, and the alias is not found
    // afterwards because nothing was stored.
    EXPECT_EQ(DbiCfgSave(), ErrConfigWrite);
    EXPECT_EQ(DbiExit(), ErrConfigWrite);
    EXPECT_FALSE(findAlias("dane_bar"));
    ASSERT_EQ(DbiInit(), DBIERR_NONE);
}
