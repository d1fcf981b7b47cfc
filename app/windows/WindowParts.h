#pragma once

#include "platform/db/DataSource.h"
#include "platform/forms/Button.h"
#include "platform/forms/Colors.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Edit.h"
#include "platform/forms/GridColumn.h"

#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The pieces the program's windows are built from.

// The font of the program's windows.
QFont windowFont();
QFont boldWindowFont();

// A button that shows its hint while the mouse rests on it.
tz::forms::Button* hintedButton(const QString& caption, const QString& hint, QWidget* parent);

// Colours the text a widget shows in the palette role the widget draws it in: edits, memos and grids
// their text, push buttons their caption, labels, check boxes and group boxes theirs (a check box's
// mark keeps its own colour).
void setTextColor(QWidget* widget, const QColor& colour);
void setTextColor(QWidget* widget, tz::forms::NamedColor colour);

// The background of an edit or a memo.
void setEditBackground(QWidget* edit, tz::forms::NamedColor colour);

// A column whose title is maroon and bold.
tz::forms::GridColumn maroonTitledColumn(const QString& field, const QString& title, int width);

// A search button with its edit on one line, the edit taking the width left.
QHBoxLayout* searchRow(tz::forms::Button*& button, tz::forms::Edit*& edit, const QString& caption,
                       const QString& hint, QWidget* parent);

// The layout of a panel whose controls stand one under another, without a margin.
QVBoxLayout* stacked(QWidget* panel);

// Makes the grid at least as wide as its columns and a vertical scroll bar, so no column is cut.
void fitColumns(tz::forms::DataGrid* grid);

// Binds a data control to a field of a data source.
template <class Control> Control* bound(Control* control, tz::db::DataSource* source, const char* field) {
    control->setDataSource(source);
    control->setDataField(QString::fromLatin1(field));
    return control;
}
