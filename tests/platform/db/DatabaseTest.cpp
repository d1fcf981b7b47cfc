/*
 * Tests how Database and Table resolve a database name: through a Database component's name,
 * through an engine alias, or as a plain folder path. It also tests how their errors name the
 * alias or folder that failed. The fixture points XDG_CONFIG_HOME into the temporary folder. It
 * then registers two aliases, each through a full DbiInit, DbiAddAlias, DbiCfgSave, DbiExit cycle,
 * so both are saved before any test opens a table.
 */
#include "TableFixture.h"
#include "platform/db/Database.h"
#include "platform/db/DbiAlias.h"
#include "platform/db/Errors.h"

#include <QDir>

using namespace tz::db;

namespace {

// The engine configuration lives in the fixture's folder; the alias dane_bar names its data folder.
class DatabaseFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The previous value is kept for TearDown; the configuration path follows this variable,
        // so without redirecting it the aliases would go into the user's own configuration.
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QDir(folder()).filePath("config").toUtf8());
        QDir(folder()).mkpath("Dane_bar");
        registerAlias("dane_bar", QDir(folder()).filePath("Dane_bar"));
        // pusty points at a folder that is never created, giving an alias whose path cannot be
        // opened.
        registerAlias("pusty", QDir(folder()).filePath("nie_ma"));
        createGoods("Dane_bar/Towary.DB");
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_oldConfig); }
    // An ASSERT failing inside this static helper returns only from the helper, not from SetUp.
    static void registerAlias(const QByteArray& name, const QString& path) {
        ASSERT_EQ(DbiInit(), DBIERR_NONE);
        ASSERT_EQ(
            DbiAddAlias(name, "PARADOX", QString("PATH:\"%1\";DEFAULT DRIVER:\"PARADOX\"").arg(path), true),
            DBIERR_NONE);
        ASSERT_EQ(DbiCfgSave(), DBIERR_NONE);
        ASSERT_EQ(DbiExit(), DBIERR_NONE);
    }
    // Returns the message of the DatabaseError thrown by open, or an empty string when open
    // succeeds.
    static QString errorOf(Table& t) {
        try {
            t.open();
        } catch (const DatabaseError& e) {
            return e.message();
        }
        return {};
    }
    QByteArray m_oldConfig;
};

} // namespace

TEST_F(DatabaseFixture, TablesReachTheirFileByDatabaseNameAliasOrFolder) {
    Database database;
    database.setDatabaseName("talerzania");
    database.setAliasName("dane_bar");
    database.open();
    EXPECT_TRUE(database.connected());
    // The component's name, the alias and the folder itself must all lead to the same file.
    const QString names[] = {"talerzania", "dane_bar", QDir(folder()).filePath("Dane_bar")};
    for (const QString& name : names) {
        Table t;
        t.setDatabaseName(name);
        // The lower-case name still finds Towary.DB, and filePath reports the name as it is on
        // disk.
        t.setTableName("towary.db"); // the file is Towary.DB
        EXPECT_NO_THROW(t.open()) << name.toStdString();
        EXPECT_EQ(t.filePath(), filePath("Dane_bar/Towary.DB")) << name.toStdString();
    }
}

TEST_F(DatabaseFixture, ErrorsNameTheAliasOrTheFolder) {
    Database database;
    database.setDatabaseName("talerzania");
    database.setAliasName("brak_aliasu");
    try {
        database.open();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), ErrUnknownAlias);
        EXPECT_TRUE(e.message().contains("brak_aliasu"));
    }
    Table t;
    t.setDatabaseName("pusty");
    t.setTableName("Towary.DB");
    EXPECT_TRUE(errorOf(t).contains("nie_ma"));
    t.setDatabaseName("talerzania");
    // talerzania still names the component whose alias failed, so the table's error carries that
    // alias.
    EXPECT_TRUE(errorOf(t).contains("brak_aliasu")) << "the component's alias is named";
}
