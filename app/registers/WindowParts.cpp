/*
 * Helpers the register windows share for writing rows to their tables and for styling and sizing
 * their controls; none of them keeps state of its own.
 */
#include "app/registers/WindowParts.h"

#include "app/registers/RegisterGridWindow.h"
#include "platform/db/Dbi.h"

#include <QHeaderView>
#include <QStyle>

bool isEditing(const tz::db::Table& table) {
    return table.state() == tz::db::DataSetState::Edit || table.state() == tz::db::DataSetState::Insert;
}

void postAndFlush(tz::db::Table& table) {
    // Posting first puts the edited row into the cursor, so the flush that follows writes it.
    table.post();
    tz::db::Check(tz::db::DbiSaveChanges(&table));
}

void copySymbolToName(const tz::forms::DataEdit& symbol, tz::forms::DataEdit& name, bool ticked) {
    // A symbol edit with no data source, or a source with no data set, leaves table null and the
    // copy is skipped.
    tz::db::Table* table = symbol.dataSource() ? symbol.dataSource()->dataSet() : nullptr;
    if (!ticked || !table || !isEditing(*table))
        return;
    const QString text = symbol.text();
    name.setText(text);
    // The field is written as well as the edit, so the posted row matches what the name edit
    // shows.
    table->fieldByName(name.dataField()).setAsString(text);
}

QFont boldRegisterFont() {
    QFont bold = registerWindowFont();
    bold.setBold(true);
    return bold;
}

tz::forms::Button* hintedButton(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new tz::forms::Button(caption, parent);
    button->setHint(hint);
    button->setAutoDefault(false);
    return button;
}

void setTextColor(QWidget* widget, tz::forms::NamedColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, tz::forms::color(colour));
    widget->setPalette(palette);
}

void fitColumns(tz::forms::DataGrid* grid) {
    // The base covers both frame sides, the vertical scroll bar and two pixels; e.g. frame 1, bar
    // 16 and columns of width 100 and 0 with a default section of 80 give 2 + 16 + 2 + 100 + 80 =
    // 200.
    int width = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (const tz::forms::GridColumn& column : grid->columns())
        width += column.width > 0 ? column.width : grid->horizontalHeader()->defaultSectionSize();
    grid->setMinimumWidth(width);
}
