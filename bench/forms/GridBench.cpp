// Opens a data grid on a table of a million rows and jumps to its last row, beside the engine's
// own walk over the same rows, and prints the figures in milliseconds.
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using tz::db::FieldType;
using tz::db::Table;

namespace {

constexpr int rowCount = 1'000'000;

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void fill(const QString& folder) {
    Table table;
    table.setDatabaseName(folder);
    table.setTableName(QStringLiteral("Towary.DB"));
    table.fieldDefs() = {{"Numer", FieldType::AutoInc},
                         {"Symbol", FieldType::Alpha, 40},
                         {"CenaNetto", FieldType::Number},
                         {"Ilosc", FieldType::Number}};
    // The single index is built on the auto-increment Numer field.
    table.indexDefs() = {{"", {"Numer"}, true}};
    table.createTable();
    table.open();
    for (int i = 0; i < rowCount; ++i) {
        table.append();
        table.field(1).setAsString(QStringLiteral("TOWAR %1").arg(i));
        table.field(2).setAsFloat(i * 0.01);
        table.field(3).setAsFloat(1);
        table.post();
    }
    // The appended rows are flushed before the table is closed, so the timed opens below start
    // from the filled file.
    table.flush();
    table.close();
}

} // namespace

int main(int argc, char** argv) {
    // With no display platform chosen, the run goes offscreen so the form can be shown and painted
    // without a screen; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("filling %d rows: %.0f ms\n", rowCount, milliseconds([&] { fill(dir.path()); }));

    // This table is opened with no data source or grid attached, giving the engine's own opening
    // cost to set beside the grid's.
    Table bare;
    bare.setDatabaseName(dir.path());
    bare.setTableName(QStringLiteral("Towary.DB"));
    const double engineOpen = milliseconds([&] { bare.open(); });
    bare.close();

    Table table;
    table.setDatabaseName(dir.path());
    table.setTableName(QStringLiteral("Towary.DB"));
    tz::db::DataSource source;
    source.setDataSet(&table);
    tz::forms::Form form;
    form.resize(800, 600);
    auto* grid = new tz::forms::DataGrid(&form);
    grid->setGeometry(0, 0, 800, 600);
    grid->setColumns({{"Numer", "Nr"}, {"Symbol", "Towar"}, {"CenaNetto", "Cena"}, {"Ilosc", "Ilość"}});
    grid->setDataSource(&source);
    form.show();

    // The repaint is timed together with the open, so the grid's first paint of the freshly opened
    // table counts toward the figure.
    const double open = milliseconds([&] {
        table.open();
        grid->viewport()->repaint();
    });
    // The jump includes the repaint, so the grid's work of showing the last row is measured with
    // the move itself.
    const double jump = milliseconds([&] {
        table.last();
        grid->viewport()->repaint();
    });
    // The grid's current row is zero-based, so the last of 1,000,000 rows prints as 1000000 after
    // the +1 below when the grid follows the table.
    const int shownRow = grid->currentIndex().row();

    // Counts the rows reached from first() until eof(), printed beside the walk time so the figure
    // can be checked against rowCount.
    int walked = 0;
    const double walk = milliseconds([&] {
        table.first();
        while (!table.eof()) {
            ++walked;
            table.next();
        }
    });
    const double engineLast = milliseconds([&] {
        table.first();
        table.last();
    });

    std::printf("grid open on %d rows:             %8.1f ms\n", rowCount, open);
    std::printf("grid jump to the last row (%d):  %8.1f ms\n", shownRow + 1, jump);
    std::printf("engine open alone:                 %8.1f ms\n", engineOpen);
    std::printf("engine first+last:                 %8.1f ms\n", engineLast);
    std::printf("engine walk first..eof (%d rows): %8.1f ms\n", walked, walk);
    // A value below 1 means opening the grid and jumping to the last row together cost less than
    // one full walk of the table; for example, 40 ms against 400 ms gives 0.100.
    std::printf("grid open+jump / engine walk:      %8.3f\n", (open + jump) / walk);
    return 0;
}
