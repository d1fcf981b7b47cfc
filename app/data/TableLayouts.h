#pragma once

#include "platform/db/FieldDef.h"

#include <QList>
#include <QString>
#include <QStringList>

// The layout of one table file of the data folder.
struct TableLayout {
    QString fileName;
    tz::db::FieldDefs fields;
    tz::db::IndexDefs indexes;
    // Bounded by a range beside a record filter: the engine's index on each is made with the file,
    // so that no user waits for it at the first filtered read.
    QStringList rangeFields = {};
};

// The eight tables of the data folder, each with its fields in order and its indexes.
const QList<TableLayout>& dataFolderLayouts();

// The layout of the table file of that name; std::invalid_argument for a file that is no table of
// the folder.
const TableLayout& tableLayout(const QString& fileName);
