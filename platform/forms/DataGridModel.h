#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h" // DataSource.h reads Table inline
#include "platform/forms/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <functional>

namespace tz::db {
class Table;
}

namespace tz::forms {

// The rows of a table as a Qt model. It asks the cursor only for the cells the view paints, so a
// table of any size opens at once, and it tells the view where the cursor stands.
class DataGridModel : public QAbstractTableModel, private tz::db::DataLink {
    Q_OBJECT
public:
    explicit DataGridModel(QObject* parent = nullptr);

    void setDataSource(tz::db::DataSource* source);
    tz::db::DataSource* dataSource() const { return DataLink::dataSource(); }
    tz::db::Table* table() const;
    bool beginEdit() { return DataLink::edit(); }

    void setColumns(const QList<GridColumn>& columns);
    // The columns set, or one per field while none are set.
    const QList<GridColumn>& columns() const { return m_columns.isEmpty() ? m_allFields : m_columns; }
    int fieldIndex(int column) const;
    void setReadOnly(bool on) { m_readOnly = on; }
    bool readOnly() const { return m_readOnly; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Writes the grid's open cell editor when the table asks its controls for their edits.
    std::function<void()> onUpdateData;

signals:
    // The cursor moved, or the rows were rebuilt; the view follows to this row.
    void cursorMoved(int row);

private:
    void activeChanged() override { rebuild(); }
    void dataSetChanged() override { rebuild(); }
    void dataSetScrolled() override;
    void recordChanged(tz::db::Field* field) override;
    void editingChanged() override;
    void updateData() override;
    void rebuild();
    QVariant cellData(const QModelIndex& index, int role) const;

    QList<GridColumn> m_columns;
    QList<GridColumn> m_allFields; // used while no columns are set
    QList<int> m_fieldIndexes;
    int m_rows = 0;
    bool m_readOnly = false;
};

} // namespace tz::forms
