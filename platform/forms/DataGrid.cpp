#include "platform/forms/DataGrid.h"

#include "platform/db/Table.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/Messages.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace tz::forms {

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

// Lets the grid's drawing handler choose the text colour, then draws the cell the default way;
// opening an in-place editor puts the table into edit first.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        const tz::db::Table* table = grid_->gridModel()->table();
        if (grid_->onDrawColumnCell && table && index.column() < grid_->gridModel()->columnCount()) {
            const bool selected = option.state & QStyle::State_Selected;
            const bool focused = (option.state & QStyle::State_HasFocus) || index == grid_->currentIndex();
            DrawCellArgs args{option.rect,
                              index.row(),
                              index.column(),
                              grid_->columns()[index.column()],
                              selected,
                              focused && grid_->hasFocus(),
                              option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text),
                              *table};
            grid_->onDrawColumnCell(args);
            cell.palette.setColor(QPalette::Text, args.textColor);
            cell.palette.setColor(QPalette::HighlightedText, args.textColor);
        }
        QStyledItemDelegate::paint(painter, cell, index);
    }

    // A text that its column cuts shows whole in a tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        QStyle* style = view->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
        if (QFontMetrics(cell.font).horizontalAdvance(cell.text) > room)
            QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
        else
            QToolTip::hideText();
        return true;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        bool editing = false;
        guarded([&] { editing = grid_->gridModel()->beginEdit(); });
        return editing ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
    }

private:
    DataGrid* grid_;
};

} // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), model_(new DataGridModel(this)) {
    setModel(model_);
    setStyle(new CellMarginStyle(this));
    setItemDelegate(new CellDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setReadOnly(false);
    connect(model_, &DataGridModel::cursorMoved, this, &DataGrid::followCursor);
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::applyColumnWidths);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &DataGrid::currentCellChanged);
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
    model_->setColumns(columns);
}

void DataGrid::applyColumnWidths() {
    for (int i = 0; i < columns().size(); ++i)
        if (columns()[i].width > 0)
            setColumnWidth(i, columns()[i].width);
}

void DataGrid::setReadOnly(bool on) {
    model_->setReadOnly(on);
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
    following_ = true;
    const int column = qMax(0, currentIndex().column());
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex target = model_->index(row, column);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                      (selectionBehavior() == SelectRows
                                                           ? QItemSelectionModel::Rows
                                                           : QItemSelectionModel::NoUpdate));
        scrollTo(target);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    following_ = false;
}

void DataGrid::currentCellChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (following_)
        return;
    tz::db::Table* table = model_->table();
    if (table && current.isValid() && current.row() != table->currentRow()) {
        const bool moved = guarded([&] { table->moveToRow(current.row()); });
        if (!moved || table->currentRow() != current.row()) {
            followCursor(table->currentRow());
            return;
        }
    }
    if (previous.isValid() && current.isValid() && previous.column() != current.column()) {
        onColExit(this);
        onColEnter(this);
    }
}

void DataGrid::deleteCurrentRow() {
    tz::db::Table* table = model_->table();
    if (isReadOnly() || !table || table->isEmpty())
        return;
    if (confirmDelete_ && !confirmPlatform(formText(FormText::DeleteRecordQuestion)))
        return;
    table->remove();
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (!onKeyDown(this, key, event->modifiers()))
        return;
    if (key == 0)
        return;
    if (key == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
        guarded([&] { deleteCurrentRow(); });
        return;
    }
    if (!event->text().isEmpty()) {
        QChar typed = event->text().at(0);
        if (!onKeyPress(this, typed) || typed.isNull())
            return;
        // Typing into an empty grid starts the table's first row, which the editor then takes.
        if (typed.isPrint() && model_->rowCount() == 0 && model_->table() && !isReadOnly()) {
            bool started = false;
            guarded([&] { started = model_->beginEdit(); });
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
    if (!entered_) {
        entered_ = true;
        onEnter(this);
    }
}

void DataGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    if (entered_ && !focusWithin()) {
        entered_ = false;
        onExit(this);
    }
}

} // namespace tz::forms
