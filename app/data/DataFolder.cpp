#include "app/data/DataFolder.h"

#include "app/data/TableLayouts.h"
#include "platform/db/Table.h"

#include <QDir>
#include <stdexcept>

namespace {

QStringList existingTableFiles(const QDir& folder) {
    QStringList existing;
    const QStringList present =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const TableLayout& layout : dataFolderLayouts())
        for (const QString& name : present)
            if (name.compare(layout.fileName, Qt::CaseInsensitive) == 0)
                existing << name;
    return existing;
}

} // namespace

void createDataFolder(const QString& hostFolder) {
    QDir folder(hostFolder);
    if (!folder.exists() && !QDir().mkpath(hostFolder))
        throw std::runtime_error("cannot create the folder " + hostFolder.toStdString());
    const QStringList existing = existingTableFiles(folder);
    if (!existing.isEmpty())
        throw std::runtime_error("the folder " + hostFolder.toStdString() + " already holds " +
                                 existing.join(", ").toStdString());
    for (const TableLayout& layout : dataFolderLayouts()) {
        tz::db::Table table;
        table.setDatabaseName(folder.absolutePath());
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
}
