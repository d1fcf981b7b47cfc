#pragma once

#include "platform/forms/PendingInput.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

namespace tz::forms {

class DataGrid;

// Draws a grid's cells through its drawing handler and runs its in-place editor. Opening the editor
// puts the table into edit; the typed text reaches the field through the field's conversion whenever
// the table or an action asks for it, or the focus leaves the grid. A text the field refuses stays in
// the cell with its error.
class GridCellDelegate : public QStyledItemDelegate, public PendingInput {
public:
    explicit GridCellDelegate(DataGrid* grid);

    bool editorOpen() const { return lineEditor() != nullptr; }
    // The user changed the editor's text since it opened or was last written.
    bool editorModified() const;
    // Closes the editor without writing it: the cell shows its field again.
    void discardEditor();

    void writeInput() override;
    const QWidget* inputControl() const override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // A text that its column cuts shows whole in a tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void opened(QLineEdit* editor, const QModelIndex& index);
    void closed(QWidget* editor);
    bool keepsEditorOnFocusOut(const QFocusEvent& event);
    // The open editor while it is whole: once its destruction began (Qt still sends it a focus-out
    // and a destroy event then) it is only a QWidget, and nothing of a line edit may be touched.
    QLineEdit* lineEditor() const;

    DataGrid* m_grid;
    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_cell;
};

} // namespace tz::forms
