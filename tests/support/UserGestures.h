#pragma once

#include <QString>
#include <Qt>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QCalendarWidget;
class QComboBox;
class QDate;
class QTableView;
class QWidget;

namespace tz::forms {
class DataGrid;
}

// What a user does with mouse and keyboard, sent to the real widgets of the shown windows.

// Makes the window the active one, so that clicks move the keyboard focus as on a desktop.
void activate(QWidget* window);
void click(QAbstractButton* button);
// Clicks into the edit or box, selects what it holds and types the text in its place.
void retype(QWidget* edit, const QString& text);
void clickRow(QAbstractItemView* grid, int row, int column = 0);
void doubleClickRow(QAbstractItemView* grid, int row, int column = 0);
void clickTitle(QTableView* grid, int column);
// Clicks the cell, opens its in-place editor with F2, types the text and confirms it with Enter.
void typeIntoCell(tz::forms::DataGrid* grid, int row, int column, const QString& text);
// Clicks the cell and types the text, whose first key opens the in-place editor in place of what the
// cell showed; the editor stays open.
void startTypingInCell(tz::forms::DataGrid* grid, int row, int column, const QString& text);
// Key by key into whatever holds the keyboard focus.
void typeText(const QString& text);
// Key by key into the widget, at its cursor, Polish letters included.
void typeInto(QWidget* widget, const QString& text);
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The in-place editor open in the grid, or null.
QWidget* openCellEditor(const tz::forms::DataGrid* grid);
// Opens the list from its arrow, moves to the item that shows the text and takes it with Enter.
void pickItem(QComboBox* list, const QString& text);
// Walks from the selected day to the given one with the arrow keys.
void pickDay(QCalendarWidget* calendar, const QDate& day);

// The text a grid shows in the column of that field.
QString cellText(const tz::forms::DataGrid* grid, int row, const QString& fieldName);
// The first row whose cell in the column of that field shows the text; -1 when none does.
int rowShowing(const tz::forms::DataGrid* grid, const QString& fieldName, const QString& text);
