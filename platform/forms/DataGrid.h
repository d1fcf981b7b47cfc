#pragma once

#include "platform/db/Value.h"
#include "platform/forms/DataGridModel.h"
#include "platform/forms/Event.h"

#include <QTableView>

namespace tz::db {
class Table;
}

namespace tz::forms {

// What the cell-drawing handler gets: the cell and its state, the row being drawn, and the text
// colour, which the handler may change before the grid draws the cell.
struct DrawCellArgs {
    QRect rect;
    int row;
    int dataColumn;
    const GridColumn& column;
    bool selected;
    bool focused;
    QColor textColor;
    const tz::db::Table& table;

    // A field of the row being drawn (which need not be the table's current row).
    tz::db::Value value(const QString& fieldName) const;
};

class GridCellDelegate;

// A grid over a table: one line per row, the cursor's row current. Not read-only, it edits in
// place: Insert starts a new row, Down on the last row appends one, Ctrl+Del deletes the current
// row after the platform's question, Esc drops the cell's typing and then the row's insert or edit;
// Ctrl+Tab and Ctrl+Shift+Tab leave the grid.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    void setDataSource(tz::db::DataSource* source) { m_model->setDataSource(source); }
    tz::db::DataSource* dataSource() const { return m_model->dataSource(); }
    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return m_model->columns(); }
    // The column the focus is on.
    int selectedColumn() const { return currentIndex().column(); }

    void setReadOnly(bool on);
    bool isReadOnly() const { return m_model->readOnly(); }
    void setRowSelect(bool on);
    void setAlwaysShowSelection(bool on);
    void setConfirmDelete(bool on) { m_confirmDelete = on; }
    void setColor(const QColor& background);

    // Ctrl+Del: the platform's question, then the delete.
    void deleteCurrentRow();

    // The keys an open cell editor hands to its grid, and their way there.
    static bool isGridKey(const QKeyEvent& event);
    void keyFromEditor(QKeyEvent* event) { keyPressEvent(event); }

    void reset() override;

    Event<const GridColumn&> onTitleClick;
    Event<DrawCellArgs&> onDrawColumnCell{EventKind::Notice};
    Event<const GridColumn&> onCellClick;
    NotifyEvent onDblClick;
    Event<QObject*, int&, Qt::KeyboardModifiers> onKeyDown{EventKind::Notice};
    Event<QObject*, QChar&> onKeyPress{EventKind::Notice};
    Event<QObject*, int&, Qt::KeyboardModifiers> onKeyUp{EventKind::Notice};
    NotifyEvent onColEnter;
    NotifyEvent onColExit;
    NotifyEvent onEnter;
    NotifyEvent onExit;

    DataGridModel* gridModel() const { return m_model; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void followCursor(int row);
    void showCell(int row, int column);
    bool takeCell(const QModelIndex& current);
    bool dataKey(int key, Qt::KeyboardModifiers modifiers);
    void nextRow();
    void priorRow();
    bool untouchedNewRow() const;
    bool escape();
    void applyColumnWidths();
    bool focusWithin() const;

    DataGridModel* m_model;
    GridCellDelegate* m_cells;
    bool m_confirmDelete = true;
    bool m_following = false;
    bool m_entered = false;
};

} // namespace tz::forms
