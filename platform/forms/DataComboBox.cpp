/*
 * Binds the box to a text field: the link's reset shows the field's text, its pending write takes
 * the box's text, and picks or typing mark the link modified.
 */
#include "platform/forms/DataComboBox.h"

#include <QKeyEvent>

namespace tz::forms {

DataComboBox::DataComboBox(QWidget* parent) : ComboBox(parent), DataControl(this) {
    m_link.reset = [this] { showField(); };
    m_link.writeText([this] { return text(); });
    connect(this, &QComboBox::activated, this, [this] { m_link.markModified(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_link.markModified(); });
}

void DataComboBox::showField() {
    const tz::db::Field* f = field();
    setText(f ? fieldText(f->value()) : QString());
}

void DataComboBox::keyPressEvent(QKeyEvent* event) {
    // Printable keys, and the keys that change the pick or the text, must first get the link into
    // a change; a refused change swallows the key.
    const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint();
    const bool choosing = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                          event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (typing || choosing) {
        if (!m_link.beginUserChange()) {
            event->accept();
            return;
        }
    }
    ComboBox::keyPressEvent(event);
}

void DataComboBox::showPopup() {
    // A refused change keeps the list closed.
    if (m_link.beginUserChange())
        ComboBox::showPopup();
}

void DataComboBox::focusOutEvent(QFocusEvent* event) {
    guarded([&] { m_link.commit(); });
    ComboBox::focusOutEvent(event);
}

} // namespace tz::forms
