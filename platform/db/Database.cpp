/*
 * Resolves a database name to a host folder and finds table files in it. Every Database registers
 * itself in a static list on construction and leaves it on destruction, and find() searches that
 * list. A name is tried first as a registered component, which is opened on demand, then as a path
 * when it contains a separator or colon, and otherwise as an alias. tableFileIn then matches the
 * table's file name in the folder without regard to case.
 */
#include "platform/db/Database.h"

#include "platform/db/AliasFolder.h"
#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"
#include "platform/db/HostPath.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace tz::db {

namespace {

QList<Database*>& databases() {
    static QList<Database*> all;
    return all;
}

// Any slash, backslash or colon makes a name a path, for example "C:DATA" or "data/shop"; a plain
// word is taken as an alias.
bool looksLikePath(const QString& name) {
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
           name.contains(QLatin1Char(':'));
}

// Converts a DOS path to its host form and throws ErrNoSuchFolder, naming the path in its engine
// form, when the result is not an existing directory.
QString existingFolder(const QString& dosPath) {
    const QString host = hostPath(dosPath);
    if (!QFileInfo(host).isDir())
        throw EngineError(ErrNoSuchFolder, engineText(EngineText::NoSuchFolder).arg(enginePlace(dosPath)));
    return host;
}

} // namespace

Database::Database(QObject* parent) : QObject(parent) {
    databases().append(this);
}

Database::~Database() {
    databases().removeAll(this);
}

// Opening is a no-op once connected; m_folder is assigned only after the alias and folder both
// resolve, so a throwing open leaves the component disconnected.
void Database::open() {
    if (connected())
        return;
    m_folder = existingFolder(aliasFolder(m_aliasName));
}

Database* Database::find(const QString& databaseName) {
    // An empty name never matches, so unnamed components are never found; among components with
    // the same name, the first one registered wins.
    for (Database* db : std::as_const(databases()))
        if (!databaseName.isEmpty() && db->databaseName().compare(databaseName, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

QString resolveDatabaseFolder(const QString& databaseName) {
    if (Database* db = Database::find(databaseName)) {
        db->open();
        return db->folder();
    }
    if (looksLikePath(databaseName))
        return existingFolder(databaseName);
    return existingFolder(aliasFolder(databaseName));
}

QString resolveTableFile(const QString& databaseName, const QString& tableName) {
    return tableFileIn(resolveDatabaseFolder(databaseName), tableName);
}

QString tableFileIn(const QString& hostFolder, const QString& tableName) {
    const QDir folder(hostFolder);
    QString name = tableName;
    // ".db" is added only when the name has no suffix: "Towary" becomes "Towary.db", while
    // "Towary.DB" is kept as written.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".db");
    // the table name is matched without regard to case, the exact spelling first, as on the original system
    if (!folder.exists(name))
        for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return folder.filePath(entry);
    // When no entry matches, the path is built from the name as given, and the file may not exist.
    return folder.filePath(name);
}

} // namespace tz::db
