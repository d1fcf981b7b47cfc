#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/GridColumn.h"

#include <QWidget>

// The pieces the small register windows share: a navigator over an editable grid and an exit button.

// A register that keeps a table of its own: the table on that file of the data folder with its data
// source, and over them a navigator with the editing buttons only and a grid of those columns.
struct OwnTableGrid {
    tz::db::Table* table;
    tz::db::DataSource* source;
    tz::forms::DataNavigator* navigator;
    tz::forms::DataGrid* grid;
};
OwnTableGrid createOwnTableGrid(QWidget& window, const QString& file,
                                const QList<tz::forms::GridColumn>& columns);

// Navigator on top with narrow buttons, the grid filling the window, the exit button at the bottom right.
void layOutRegisterGridWindow(QWidget& window, tz::forms::DataNavigator& navigator, tz::forms::DataGrid& grid,
                              tz::forms::Button& exit);

// Only insert, delete, edit, post and cancel, with their hints.
void showEditingButtonsOnly(tz::forms::DataNavigator& navigator);

// The last column takes the width the others leave.
void fillWidth(tz::forms::DataGrid& grid);
