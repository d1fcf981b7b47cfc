/*
 * Table model behind the data grid, showing the data source's active table as rows and the grid
 * columns as columns. It turns the data link's notifications into model resets, row repaints and
 * cursor moves. rebuild caches the row count and each column's field index, and later
 * notifications compare the table's row count with that cache to choose between a reset and a
 * repaint. The current row is read from the table's fields, so an edit in progress shows, and
 * other rows from stored row values.
 */
#include "platform/forms/DataGridModel.h"

#include "platform/db/Table.h"
#include "platform/forms/FieldLink.h"
#include "platform/forms/Guard.h"

#include <QBrush>

namespace tz::forms {

DataGridModel::DataGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataGridModel::setDataSource(tz::db::DataSource* source) {
    DataLink::setDataSource(source);
    rebuild();
}

tz::db::Table* DataGridModel::table() const {
    tz::db::Table* t = dataSet();
    // An inactive table counts as none, so every reader below treats it as an empty grid.
    return t && t->active() ? t : nullptr;
}

void DataGridModel::setColumns(const QList<GridColumn>& columns) {
    m_columns = columns;
    rebuild();
}

int DataGridModel::fieldIndex(int column) const {
    return m_fieldIndexes.value(column, -1);
}

void DataGridModel::rebuild() {
    beginResetModel();
    const tz::db::Table* t = table();
    m_rows = t ? t->rowCount() : 0;
    m_allFields.clear();
    // With no columns set, each table field gets a column of its own name in m_allFields.
    if (t && m_columns.isEmpty())
        for (int i = 0; i < t->fieldCount(); ++i)
            m_allFields.append(GridColumn{t->field(i).fieldName()});
    m_fieldIndexes.clear();
    for (const GridColumn& column : columns()) {
        const tz::db::Field* f = t ? t->findField(column.fieldName) : nullptr;
        m_fieldIndexes.append(f ? f->index() : -1);
    }
    endResetModel();
    // The cursor signal follows the reset so the grid can place its current cell on the rebuilt
    // rows.
    if (t)
        emit cursorMoved(t->currentRow());
}

void DataGridModel::dataSetScrolled() {
    const tz::db::Table* t = table();
    if (!t)
        return;
    // A changed row count means rows were added or removed, which only a reset can show.
    if (t->rowCount() != m_rows) {
        rebuild();
        return;
    }
    emit cursorMoved(t->currentRow());
}

void DataGridModel::recordChanged(tz::db::Field*) {
    const tz::db::Table* t = table();
    if (!t)
        return;
    const int row = t->currentRow();
    // Rows outside the cached count have no model row yet, so they are skipped.
    if (row >= 0 && row < m_rows)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DataGridModel::editingChanged() {
    const tz::db::Table* t = table();
    // An insert or cancel can change the row count, which needs a full rebuild.
    if (!t || t->rowCount() != m_rows) {
        rebuild();
        return;
    }
    recordChanged(nullptr);
}

void DataGridModel::updateData() {
    if (onUpdateData)
        onUpdateData();
}

int DataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns().size());
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    // The view asks while it paints: a failing read of the table is told, not thrown through Qt.
    QVariant shown;
    guarded([&] { shown = cellData(index, role); });
    return shown;
}

QVariant DataGridModel::cellData(const QModelIndex& index, int role) const {
    const tz::db::Table* t = table();
    const int fi = fieldIndex(index.column());
    // fieldIndex gives -1 for a column without a field rather than failing, so the lookup is safe
    // to make before these checks.
    if (!t || !index.isValid() || index.row() >= m_rows)
        return {};
    const GridColumn& column = columns()[index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        if (fi < 0)
            return {};
        const tz::db::Value value =
            index.row() == t->currentRow() ? t->field(fi).value() : t->rowValue(index.row(), fi);
        // The display format applies only to the shown text; the editor gets the unformatted text.
        return fieldText(value, role == Qt::DisplayRole ? column.displayFormat : QString());
    }
    case Qt::BackgroundRole:
        return column.color ? QVariant(QBrush(*column.color)) : QVariant();
    case Qt::FontRole:
        return column.font ? QVariant(*column.font) : QVariant();
    default:
        return {};
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = columns()[section];
    switch (role) {
    case Qt::DisplayRole:
        return column.caption();
    case Qt::FontRole:
        return column.titleFont ? QVariant(*column.titleFont) : QVariant();
    case Qt::ForegroundRole:
        return column.titleColor ? QVariant(QBrush(*column.titleColor)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.titleAlignment);
    default:
        return {};
    }
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const tz::db::Table* t = table();
    const int fi = fieldIndex(index.column());
    // A cell is editable only with a bound field, a writable grid and column, and a field that is
    // not auto-increment.
    if (t && fi >= 0 && !m_readOnly && !columns()[index.column()].readOnly &&
        t->field(fi).dataType() != tz::db::FieldType::AutoInc)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    tz::db::Table* t = table();
    const int fi = fieldIndex(index.column());
    if (role != Qt::EditRole || !t || fi < 0)
        return false;
    return guarded([&] {
        // The table moves to the edited row first; when beginEdit refuses, nothing is written.
        if (index.row() != t->currentRow())
            t->moveToRow(index.row());
        if (!beginEdit())
            return;
        tz::db::Field& f = t->field(fi);
        // An unchanged text stores nothing, so opening and leaving a cell does not modify the row.
        if (value.toString() != fieldText(f.value()))
            storeText(f, value.toString());
    });
}

} // namespace tz::forms
