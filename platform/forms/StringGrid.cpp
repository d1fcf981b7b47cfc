/*
 * Builds a QTableWidget with one item per cell and addresses cells by column, then row, while Qt
 * takes row first. The first fixedRows rows get only the enabled flag and the button-face
 * background, so they cannot be selected; no cell is editable, since edit triggers are off. A key
 * press goes to leaveGrid first and reaches the table's own handling only when leaveGrid does not
 * take it.
 */
#include "platform/forms/StringGrid.h"

#include "platform/forms/Colors.h"
#include "platform/forms/GridLeave.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace tz::forms {

StringGrid::StringGrid(int columns, int rows, int fixedRows, QWidget* parent)
    : QTableWidget(rows, columns, parent), m_fixedRows(fixedRows) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every cell the constructor makes holds an item, so cell and setCell find one there; for an
    // address with no item they return an empty text or do nothing.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            if (row < m_fixedRows) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(color(NamedColor::ButtonFace));
            }
            setItem(row, column, item);
        }
}

QString StringGrid::cell(int column, int row) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int column, int row, const QString& text) {
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
}

void StringGrid::setColumnWidths(const QList<int>& widths) {
    // Widths beyond the column count are ignored, and columns beyond the list keep their width.
    for (int column = 0; column < widths.size() && column < columnCount(); ++column)
        setColumnWidth(column, widths[column]);
}

void StringGrid::setRowHeights(int height) {
    // One default height applies to every row.
    verticalHeader()->setDefaultSectionSize(height);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // A key that leaveGrid takes is accepted and never reaches the table's own navigation.
    if (leaveGrid(*this, *event)) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace tz::forms
