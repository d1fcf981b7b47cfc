/*
 * Picking an item runs the click handler and runs the change handler only when that call yields
 * true; typing in the edit part runs the change handler alone.
 */
#include "platform/forms/ComboBox.h"

#include <QLineEdit>

namespace tz::forms {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // Enter on typed text adds no item to the list.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] {
        if (onClick(this))
            onChange(this);
    });
    setTypingAllowed(true);
}

void ComboBox::setTypingAllowed(bool allowed) {
    setEditable(allowed);
    if (allowed)
        wireEditor();
}

void ComboBox::wireEditor() {
    // setEditable can make a new line edit, and the QPointer turns null when an old one is
    // destroyed, so each editor is connected exactly once.
    if (lineEdit() == m_wired)
        return;
    m_wired = lineEdit();
    connect(m_wired, &QLineEdit::textEdited, this, [this] { onChange(this); });
}

void ComboBox::setText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    // Without an exact, case-sensitive match findText gives -1, which leaves no item selected.
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

int ComboBox::itemIndex() const {
    if (!isEditable())
        return currentIndex();
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::setItemIndex(int index) {
    setCurrentIndex(index);
    // So the edit part of an editable box shows nothing as well.
    if (index < 0 && isEditable())
        setEditText(QString());
}

} // namespace tz::forms
