/*
 * Builds the shared parts of small register windows. createOwnTableGrid makes a table, data
 * source, navigator and grid, all owned by the window. layOutRegisterGridWindow stacks them above
 * the exit button. The table receives its database and file here but is not opened.
 */
#include "app/registers/RegisterGridWindow.h"

#include "app/data/DataPaths.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

OwnTableGrid createOwnTableGrid(QWidget& window, const QString& file,
                                const QList<tz::forms::GridColumn>& columns) {
    // Parented to the window, so the table and source are destroyed with it.
    auto* table = new tz::db::Table(&window);
    table->setDatabaseName(kAliasName);
    table->setTableName(file);
    auto* source = new tz::db::DataSource(&window);
    source->setDataSet(table);

    auto* navigator = new tz::forms::DataNavigator(&window);
    navigator->setDataSource(source);
    showEditingButtonsOnly(*navigator);

    auto* grid = new tz::forms::DataGrid(&window);
    grid->setDataSource(source);
    grid->setColumns(columns);
    return {table, source, navigator, grid};
}

void layOutRegisterGridWindow(QWidget& window, tz::forms::DataNavigator& navigator, tz::forms::DataGrid& grid,
                              tz::forms::Button& exit) {
    fillWidth(grid);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&navigator, 0, Qt::AlignLeft);
    layout->addWidget(&grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&exit);
    layout->addLayout(buttons);
}

void showEditingButtonsOnly(tz::forms::DataNavigator& navigator) {
    using tz::forms::NavigateButton;
    navigator.setVisibleButtons({NavigateButton::Insert, NavigateButton::Delete, NavigateButton::Edit,
                                 NavigateButton::Post, NavigateButton::Cancel});
    // Hints are matched to buttons by position, so the four hidden browse buttons still take empty
    // slots ahead of the insert hint.
    navigator.setHints({QString(), QString(), QString(), QString(), QStringLiteral("Dodaj"),
                        QStringLiteral("Usuń"), QStringLiteral("Edytuj"), QStringLiteral("Zapisz"),
                        QStringLiteral("Anuluj")});
}

void fillWidth(tz::forms::DataGrid& grid) {
    grid.horizontalHeader()->setStretchLastSection(true);
}
