#pragma once

#include <QPoint>
#include <QString>

class QAbstractButton;
class QWidget;

namespace tz::forms {
class DataGrid;
}

// What a user does with mouse and keyboard, sent through the X server by xdotool, so that the window
// manager and the server decide where the focus and the clicks go. Each gesture returns once the
// program has handled what the server delivered.

// Waits until the window is on screen and active.
void showOnDesktop(QWidget* window);
void deskClick(QWidget* widget, QPoint at);
void deskClick(QAbstractButton* button);
void deskClickCell(tz::forms::DataGrid* grid, int row, int column);
// Key by key into whatever the server gives the keyboard focus; ASCII only.
void deskType(const QString& text);
// One key or chord in xdotool's names: "Tab", "alt+z".
void deskKey(const QString& keys);
