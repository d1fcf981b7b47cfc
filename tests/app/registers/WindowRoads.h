#pragma once

#include "tests/app/support/ProgramFixture.h"

#include <QStringList>
#include <functional>

class QWidget;

namespace tz::forms {
class DataGrid;
}

// The program's register windows walked as a user walks them, and what their data files hold after.
class WindowRoadsTest : public ProgramFixture {
protected:
    // The rows of a data file, each as the given columns' texts joined by "|".
    QStringList stored(const QString& file, const QStringList& columns) const;

    // A goods group stored through the data module, left current.
    static void addGroup(const QString& name);

    // Runs the road in the window that the command shows, modally or modeless.
    static void inWindow(QWidget* window, bool modal, const std::function<void()>& show,
                         const std::function<void()>& road);

    // Types each text into the next column, moving on with Tab, and leaves the last editor open.
    static void typeColumns(tz::forms::DataGrid* grid, int row, int column, const QStringList& texts);
};
