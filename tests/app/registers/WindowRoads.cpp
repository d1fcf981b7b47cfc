/*
 * Helpers shared by the window road tests: stored reads the data file back after pending events
 * run, addGroup posts one goods group, inWindow runs a road of user gestures inside a window shown
 * modally or not, and typeColumns types a row of grid cells moving right with Tab.
 */
#include "tests/app/registers/WindowRoads.h"

#include "app/data/Modul_Danych1.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/UserGestures.h"

#include <QApplication>

QStringList WindowRoadsTest::stored(const QString& file, const QStringList& columns) const {
    // Lets queued work such as a save triggered by a key press finish before the file is read.
    QApplication::processEvents();
    QStringList rows;
    for (const QVariantMap& row : readStoredRows(dataPath(file))) {
        QStringList values;
        for (const QString& column : columns)
            values << row.value(column).toString();
        rows << values.join(u'|');
    }
    return rows;
}

void WindowRoadsTest::addGroup(const QString& name) {
    tz::db::Table& groups = *ModulDanych1->TableGrupyTowarow;
    groups.open();
    groups.append();
    groups.setFieldValue("Grupa", name);
    groups.post();
}

void WindowRoadsTest::inWindow(QWidget* window, bool modal, const std::function<void()>& show,
                               const std::function<void()>& road) {
    auto walk = [&] {
        activate(window);
        road();
    };
    // The road is registered before show because a modal show does not return until the window
    // closes, so the road must run from inside it.
    if (modal) {
        whenModalShown([&](QWidget*) { walk(); });
        show();
    } else {
        show();
        walk();
    }
}

void WindowRoadsTest::typeColumns(tz::forms::DataGrid* grid, int row, int column, const QStringList& texts) {
    // texts must not be empty: the first text starts the cell edit and each further one follows a
    // Tab.
    startTypingInCell(grid, row, column, texts.first());
    for (const QString& text : texts.mid(1)) {
        pressKey(Qt::Key_Tab);
        typeText(text);
    }
}
