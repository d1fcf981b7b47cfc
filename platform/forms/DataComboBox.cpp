#include "platform/forms/DataComboBox.h"

#include <QKeyEvent>

namespace tz::forms {

DataComboBox::DataComboBox(QWidget* parent) : ComboBox(parent), DataControl(this) {
    link_.reset = [this] { showField(); };
    link_.writeText([this] { return text(); });
    connect(this, &QComboBox::activated, this, [this] { link_.markModified(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { link_.markModified(); });
}

void DataComboBox::showField() {
    const tz::db::Field* f = field();
    setText(f ? fieldText(f->value()) : QString());
}

void DataComboBox::keyPressEvent(QKeyEvent* event) {
    const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint();
    const bool choosing = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                          event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (typing || choosing) {
        if (!link_.beginUserChange()) {
            event->accept();
            return;
        }
    }
    ComboBox::keyPressEvent(event);
}

void DataComboBox::showPopup() {
    if (link_.beginUserChange())
        ComboBox::showPopup();
}

void DataComboBox::focusOutEvent(QFocusEvent* event) {
    guarded([&] { link_.commit(); });
    ComboBox::focusOutEvent(event);
}

} // namespace tz::forms
