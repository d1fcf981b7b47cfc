#include "app/data/DataFolder.h"

#include "app/data/TableLayouts.h"
#include "platform/db/Table.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

// A new folder is built beside its place (".Dane_bar.nowy") and renamed into place once whole, so
// that a cut leaves it whole or absent. Into a folder that exists already the tables cannot arrive in
// one step: they are built in kBuilding inside it, which is renamed to kMoving once whole, and then
// moved out; a run that finds kMoving finishes the moving, one that finds kBuilding starts again.
const QString kBuilding = QStringLiteral(".nowy");
const QString kMoving = QStringLiteral(".gotowy");

[[noreturn]] void fail(const QString& what, const QString& path) {
    throw std::runtime_error((what + u' ' + path).toStdString() + ": " + std::strerror(errno));
}

QString existingName(const QDir& folder, const QString& fileName) {
    const QStringList present =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : present)
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

QStringList existingTableFiles(const QDir& folder) {
    QStringList existing;
    for (const TableLayout& layout : dataFolderLayouts())
        if (const QString name = existingName(folder, layout.fileName); !name.isEmpty())
            existing << name;
    return existing;
}

void removeLeftover(const QString& path) {
    if (!QFileInfo::exists(path))
        return;
    if (!QDir(path).removeRecursively())
        fail(QStringLiteral("cannot remove what an interrupted run left:"), path);
    tz::os::syncFolderOf(path);
}

void renameFolder(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        fail(QStringLiteral("cannot rename the folder ") + from + QStringLiteral(" to"), to);
    try {
        tz::os::syncFolderOf(to);
    } catch (const tz::os::IoError&) {
        // a failure is told with nothing in place: the next run starts again from the beginning
        std::rename(QFile::encodeName(to).constData(), QFile::encodeName(from).constData());
        throw;
    }
}

void buildTables(const QString& folder) {
    tz::os::createFolderPath(folder);
    for (const TableLayout& layout : dataFolderLayouts()) {
        tz::db::Table table;
        table.setDatabaseName(folder);
        table.setTableName(layout.fileName);
        table.fieldDefs() = layout.fields;
        table.indexDefs() = layout.indexes;
        table.createTable();
        if (layout.rangeFields.isEmpty())
            continue;
        table.open();
        for (const QString& field : layout.rangeFields)
            table.makeRangeIndex(field);
        table.close();
    }
    tz::os::syncFolder(folder);
}

// Moves the whole set of tables from `moving` into `target`; a table of that name already there is
// kept as it is.
void moveTablesInto(const QString& moving, const QString& target) {
    const QDir targetDir(target);
    for (const TableLayout& layout : dataFolderLayouts()) {
        const QString source = moving + u'/' + layout.fileName;
        if (!QFileInfo::exists(source) || !existingName(targetDir, layout.fileName).isEmpty())
            continue;
        if (std::rename(QFile::encodeName(source).constData(),
                        QFile::encodeName(targetDir.filePath(layout.fileName)).constData()) != 0)
            fail(QStringLiteral("cannot move the table"), source);
    }
    tz::os::syncFolder(target);
    removeLeftover(moving);
}

void createInExistingFolder(const QString& target) {
    const QString moving = target + u'/' + kMoving;
    if (QFileInfo(moving).isDir()) {
        moveTablesInto(moving, target);
        return;
    }
    const QString building = target + u'/' + kBuilding;
    removeLeftover(building);
    if (const QStringList existing = existingTableFiles(QDir(target)); !existing.isEmpty())
        throw std::runtime_error("the folder " + target.toStdString() + " already holds " +
                                 existing.join(", ").toStdString());
    buildTables(building);
    renameFolder(building, moving);
    moveTablesInto(moving, target);
}

} // namespace

void createDataFolder(const QString& hostFolder) {
    const QFileInfo place(QDir(hostFolder).absolutePath());
    const QString target = place.absoluteFilePath();
    const QString beside = place.path() + u'/' + u'.' + place.fileName() + kBuilding;
    removeLeftover(beside);
    if (place.isDir()) {
        createInExistingFolder(target);
        return;
    }
    if (place.exists()) {
        errno = ENOTDIR;
        fail(QStringLiteral("cannot create the folder"), target);
    }
    buildTables(beside);
    renameFolder(beside, target);
}
