/*
 * Runs a data grid's in-place line editor and its cell painting. createEditor begins the table's
 * edit before any editor exists; opened and closed track the one live editor and its cell, and
 * typing marks input pending. writeInput turns the text into the field's value, from setModelData,
 * from Tab or Enter, or when the focus leaves the grid; a refused text keeps the editor and the
 * focus. paint lets the grid's drawing handler pick the text colour.
 */
#include "platform/forms/GridCellDelegate.h"

#include "platform/db/Table.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FieldLink.h"
#include "platform/forms/FocusLeave.h"
#include "platform/forms/Guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace tz::forms {

GridCellDelegate::GridCellDelegate(DataGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QLineEdit* GridCellDelegate::lineEditor() const {
    return qobject_cast<QLineEdit*>(m_editor.data());
}

bool GridCellDelegate::editorModified() const {
    const QLineEdit* editor = lineEditor();
    return editor && editor->isModified();
}

void GridCellDelegate::discardEditor() {
    QLineEdit* editor = lineEditor();
    if (!editor)
        return;
    // Clearing the modified flag first makes any writeInput reached while the editor closes, on
    // its focus-out for one, return without writing.
    editor->setModified(false);
    setPending(false);
    emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

const QWidget* GridCellDelegate::inputControl() const {
    return m_grid;
}

void GridCellDelegate::writeInput() {
    if (!editorModified())
        return;
    // read first: starting the edit may rebuild the rows, which closes the editor
    const QString text = lineEditor()->text();
    DataGridModel* model = m_grid->gridModel();
    tz::db::Table* table = model->table();
    const int fieldIndex = model->fieldIndex(m_cell.column());
    // Only the table's current row is written, and only while the editor's cell still exists;
    // otherwise, as when beginEdit refuses, the text stays modified and pending.
    if (!table || fieldIndex < 0 || !m_cell.isValid() || m_cell.row() != table->currentRow())
        return;
    if (!model->beginEdit())
        return;
    tz::db::Field& field = table->field(fieldIndex);
    // A text given back as it was changes nothing, so an untouched row stays untouched.
    if (text != fieldText(field.value()))
        storeText(field, text);
    if (QLineEdit* editor = lineEditor())
        editor->setModified(false);
    setPending(false);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    const tz::db::Table* table = m_grid->gridModel()->table();
    // Without a drawing handler or a table the cell paints as the style would; the column test
    // keeps the columns() lookup to columns the model reports.
    if (m_grid->onDrawColumnCell && table && index.column() < m_grid->gridModel()->columnCount()) {
        const bool selected = option.state & QStyle::State_Selected;
        const bool focused = ((option.state & QStyle::State_HasFocus) || index == m_grid->currentIndex()) &&
                             m_grid->hasFocus();
        // The focused cell stands on the selection's colour, which the text colour given for it suits,
        // also where the view dropped its selection (a click below the last row does).
        if (focused)
            cell.state |= QStyle::State_Selected;
        DrawCellArgs args{
            option.rect,
            index.row(),
            index.column(),
            m_grid->columns()[index.column()],
            selected,
            focused,
            option.palette.color(selected || focused ? QPalette::HighlightedText : QPalette::Text),
            *table};
        m_grid->onDrawColumnCell(args);
        // The handler may replace args.textColor; it is set for both plain and highlighted text,
        // so it shows whether or not the cell is drawn selected.
        cell.palette.setColor(QPalette::Text, args.textColor);
        cell.palette.setColor(QPalette::HighlightedText, args.textColor);
    }
    QStyledItemDelegate::paint(painter, cell, index);
}

bool GridCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    QStyle* style = view->style();
    // The room is the text rectangle less a margin on each side: with a focus-frame margin of 2
    // the margin is 3, so a 100-pixel rectangle leaves 94.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
    if (QFontMetrics(cell.font).horizontalAdvance(cell.text) > room)
        QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    bool editing = false;
    guarded([&] { editing = m_grid->gridModel()->beginEdit(); });
    // An edit that is refused or fails (guarded shows or carries the error) means no editor, and
    // the cell stays as it is.
    if (!editing)
        return nullptr;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        const_cast<GridCellDelegate*>(this)->opened(line, index);
    return editor;
}

void GridCellDelegate::opened(QLineEdit* editor, const QModelIndex& index) {
    m_editor = editor;
    m_cell = index;
    connect(editor, &QLineEdit::textEdited, this, [this, editor] {
        // A late signal from an earlier editor is ignored, so it cannot mark the present one
        // pending.
        if (editor == m_editor)
            setPending(true);
    });
}

void GridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    const_cast<GridCellDelegate*>(this)->closed(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridCellDelegate::closed(QWidget* editor) {
    if (editor != m_editor)
        return;
    m_editor = nullptr;
    setPending(false);
}

void GridCellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // The arguments go unused: the text reaches the field, not the model, and guarded shows or
    // carries a refusal.
    guarded([this] { const_cast<GridCellDelegate*>(this)->writeInput(); });
}

bool GridCellDelegate::keepsEditorOnFocusOut(const QFocusEvent& event) {
    if (anotherWindowTookFocus(event))
        return true;
    // Within the grid the move to another cell or row decides.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == m_grid || m_grid->isAncestorOf(focus)))
        return true;
    // After a successful write the base filter takes the focus-out, which commits and closes the
    // editor.
    if (guarded([this] { writeInput(); }))
        return false;
    // A refused text keeps the editor open and pulls the focus back to it for correction.
    if (QLineEdit* editor = lineEditor())
        editor->setFocus();
    return true;
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (!lineEditor() || object != m_editor)
        return QStyledItemDelegate::eventFilter(object, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys the grid handles itself go to it from the editor and are consumed.
        if (DataGrid::isGridKey(*key)) {
            m_grid->keyFromEditor(key);
            return true;
        }
        const bool leaves = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Tab and Enter leave the cell: their text is written first, and a failed write swallows
        // the key so the editor stays.
        if (leaves && !guarded([this] { writeInput(); }))
            return true;
    } else if (event->type() == QEvent::FocusOut) {
        if (keepsEditorOnFocusOut(*static_cast<QFocusEvent*>(event)))
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace tz::forms
