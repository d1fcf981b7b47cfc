#pragma once

#include <QObject>
#include <QString>

namespace tz::db {

// A database connection component: known to tables under its database name, bound to an alias
// (or to a folder directly). Tables name a database by such a name, by an alias or by a folder path.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    void setDatabaseName(const QString& name) { m_databaseName = name; }
    QString databaseName() const { return m_databaseName; }
    void setAliasName(const QString& alias) { m_aliasName = alias; }
    QString aliasName() const { return m_aliasName; }

    void open(); // resolves the folder; errors name the alias or the folder
    void close() { m_folder.clear(); }
    void setConnected(bool on) { on ? open() : close(); }
    bool connected() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }

    static Database* find(const QString& databaseName);

private:
    QString m_databaseName, m_aliasName, m_folder;
};

// The host folder of a database name: a Database component's name, an alias or a folder path.
QString resolveDatabaseFolder(const QString& databaseName);
// The host file of a table; a table name without extension is a ".db" file.
QString resolveTableFile(const QString& databaseName, const QString& tableName);
// The file of a table in a host folder, its name matched without regard to case.
QString tableFileIn(const QString& hostFolder, const QString& tableName);

} // namespace tz::db
