#include "platform/forms/DataGrid.h"

#include "platform/db/Table.h"
#include "platform/forms/FocusLeave.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/GridCellDelegate.h"
#include "platform/forms/GridLeave.h"
#include "platform/forms/Messages.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QScopedValueRollback>

namespace tz::forms {

using tz::db::DataSetState;

tz::db::Value DrawCellArgs::value(const QString& fieldName) const {
    const int index = table.fieldByName(fieldName).index();
    return row == table.currentRow() ? table.field(index).value() : table.rowValue(row, index);
}

namespace {

// A cell's text has two pixels of margin in all, as the platform's grids draw it, so that a column of
// the designed width holds the texts it was designed for.
class CellMarginStyle : public QProxyStyle {
public:
    explicit CellMarginStyle(QObject* owner) { setParent(owner); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin)
            return 0; // the text margin on each side is one more
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), m_model(new DataGridModel(this)), m_cells(new GridCellDelegate(this)) {
    setModel(m_model);
    setStyle(new CellMarginStyle(this));
    setItemDelegate(m_cells);
    m_model->onUpdateData = [this] { m_cells->writeInput(); };
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setReadOnly(false);
    connect(m_model, &DataGridModel::cursorMoved, this, &DataGrid::followCursor);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section >= 0 && section < columns().size())
            onTitleClick(columns()[section]);
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() < columns().size())
            onCellClick(columns()[index.column()]);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { onDblClick(this); });
}

void DataGrid::setColumns(const QList<GridColumn>& columns) {
    m_model->setColumns(columns);
    // Set here only: a width the user drags stays while the rows change underneath.
    applyColumnWidths();
}

void DataGrid::applyColumnWidths() {
    for (int i = 0; i < columns().size(); ++i)
        if (columns()[i].width > 0)
            setColumnWidth(i, columns()[i].width);
}

void DataGrid::reset() {
    // The rows changed under an open editor, which closes; the focus it had stays in the grid. The
    // grid takes it before the editor goes, which would hand it on as a Tab does. Any cell the view
    // falls back on meanwhile is no move of the user's: the table stays on its row, and the grid
    // follows it once the rows are in.
    const QScopedValueRollback<bool> following(m_following, true);
    if (focusWithin() && QApplication::focusWidget() != this)
        setFocus();
    QTableView::reset();
}

void DataGrid::setReadOnly(bool on) {
    m_model->setReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
}

void DataGrid::setRowSelect(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void DataGrid::setAlwaysShowSelection(bool on) {
    QPalette p = palette();
    const QPalette standard = QApplication::palette(this);
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role,
                   standard.color(on ? QPalette::Active : QPalette::Inactive, role));
    setPalette(p);
}

void DataGrid::setColor(const QColor& background) {
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    setPalette(p);
}

void DataGrid::followCursor(int row) {
    showCell(row, qMax(0, currentIndex().column()));
}

void DataGrid::showCell(int row, int column) {
    m_following = true;
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex target = m_model->index(row, column);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                      (selectionBehavior() == SelectRows
                                                           ? QItemSelectionModel::Rows
                                                           : QItemSelectionModel::NoUpdate));
        scrollTo(target);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    m_following = false;
}

// The user's move to another cell: the open editor is written first and, for another row, the
// table moves there. A refused text or a failed move keeps the cell where it was.
bool DataGrid::takeCell(const QModelIndex& current) {
    bool taken = false;
    guarded([&] {
        m_cells->writeInput();
        tz::db::Table* table = m_model->table();
        if (table && current.isValid() && current.row() != table->currentRow())
            table->moveToRow(current.row());
        taken = !table || !current.isValid() || table->currentRow() == current.row();
    });
    return taken;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!m_following && !takeCell(current)) {
        int row = -1;
        guarded([&] {
            if (const tz::db::Table* table = m_model->table())
                row = table->currentRow();
        });
        showCell(row, previous.isValid() ? previous.column() : 0);
        return;
    }
    QTableView::currentChanged(current, previous);
    if (!m_following && previous.isValid() && current.isValid() && previous.column() != current.column()) {
        onColExit(this);
        onColEnter(this);
    }
}

void DataGrid::deleteCurrentRow() {
    tz::db::Table* table = m_model->table();
    if (isReadOnly() || !table || table->isEmpty())
        return;
    if (m_confirmDelete && !confirmPlatform(formText(FormText::DeleteRecordQuestion)))
        return;
    table->remove();
}

bool DataGrid::isGridKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (leavesGrid(event))
        return true;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Insert:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Delete:
        return modifiers == Qt::ControlModifier;
    default:
        return false;
    }
}

// A row started and left as it was, neither typed into nor changed by code.
bool DataGrid::untouchedNewRow() const {
    const tz::db::Table* table = m_model->table();
    return table && table->state() == DataSetState::Insert && !table->modified() &&
           !m_cells->editorModified();
}

void DataGrid::nextRow() {
    tz::db::Table* table = m_model->table();
    if (untouchedNewRow()) {
        if (table->currentRow() == table->rowCount() - 1)
            return;
        table->cancel();
    } else {
        table->moveBy(1);
    }
    if (table->eof() && !isReadOnly())
        table->append();
}

void DataGrid::priorRow() {
    tz::db::Table* table = m_model->table();
    if (untouchedNewRow() && table->currentRow() == table->rowCount() - 1)
        table->cancel();
    else
        table->moveBy(-1);
}

// The cell's typing goes first, then the row's insert or edit; false when there is neither.
bool DataGrid::escape() {
    if (m_cells->editorModified()) {
        m_cells->discardEditor();
        return true;
    }
    m_cells->discardEditor();
    tz::db::Table* table = m_model->table();
    if (!table || (table->state() != DataSetState::Edit && table->state() != DataSetState::Insert))
        return false;
    table->cancel();
    return true;
}

bool DataGrid::dataKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!m_model->table())
        return false;
    modifiers &= ~Qt::KeypadModifier;
    bool handled = true;
    if (key == Qt::Key_Delete && modifiers == Qt::ControlModifier)
        guarded([&] { deleteCurrentRow(); });
    else if (modifiers != Qt::NoModifier)
        handled = false;
    else if (key == Qt::Key_Insert && !isReadOnly())
        guarded([&] { m_model->table()->insert(); });
    else if (key == Qt::Key_Down)
        guarded([&] { nextRow(); });
    else if (key == Qt::Key_Up)
        guarded([&] { priorRow(); });
    else if (key == Qt::Key_Escape)
        guarded([&] { handled = escape(); });
    else
        handled = false;
    return handled;
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (!onKeyDown(this, key, event->modifiers()))
        return;
    if (key == 0)
        return;
    if (leaveGrid(*this, *event)) {
        event->accept();
        return;
    }
    if (dataKey(key, event->modifiers())) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        // nothing to drop here: the window's cancel button takes the key
        event->ignore();
        return;
    }
    if (!event->text().isEmpty()) {
        QChar typed = event->text().at(0);
        if (!onKeyPress(this, typed) || typed.isNull())
            return;
        // Typing into an empty grid starts the table's first row, which the editor then takes.
        if (typed.isPrint() && m_model->rowCount() == 0 && m_model->table() && !isReadOnly()) {
            bool started = false;
            guarded([&] { started = m_model->beginEdit(); });
            if (!started)
                return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::keyReleaseEvent(QKeyEvent* event) {
    int key = event->key();
    onKeyUp(this, key, event->modifiers());
    QTableView::keyReleaseEvent(event);
}

bool DataGrid::focusWithin() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void DataGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (!m_entered) {
        m_entered = true;
        onEnter(this);
    }
}

void DataGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    if (m_entered && !anotherWindowTookFocus(*event) && !focusWithin()) {
        m_entered = false;
        onExit(this);
    }
}

} // namespace tz::forms
