#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/Colors.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/GridColumn.h"

#include <QFont>

// Pieces the register windows share.

bool isEditing(const tz::db::Table& table);

// Posts the row and flushes the table's cursor to disk; a failing flush raises the engine's error.
void postAndFlush(tz::db::Table& table);

// When `ticked` and the symbol's table is being edited: the symbol edit's text goes into the name
// edit and into the name's field.
void copySymbolToName(const tz::forms::DataEdit& symbol, tz::forms::DataEdit& name, bool ticked);

// The register windows' font in bold.
QFont boldRegisterFont();

// A button that Enter in an edit does not press.
tz::forms::Button* hintedButton(const QString& caption, const QString& hint, QWidget* parent);

void setTextColor(QWidget* widget, tz::forms::NamedColor colour);

// Makes the grid at least as wide as its columns and a vertical scroll bar, so no column is cut.
void fitColumns(tz::forms::DataGrid* grid);

// Binds a data control to a field of a data source.
template <class Control> Control* bound(Control* control, tz::db::DataSource* source, const char* field) {
    control->setDataSource(source);
    control->setDataField(QString::fromLatin1(field));
    return control;
}
