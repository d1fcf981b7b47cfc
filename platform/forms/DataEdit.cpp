#include "platform/forms/DataEdit.h"

#include "platform/db/Table.h"
#include "platform/forms/FocusLeave.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tz::forms {

DataEdit::DataEdit(QWidget* parent) : Edit(parent), DataControl(this) {
    m_link.reset = [this] { showField(); };
    m_link.writeText([this] { return text(); });
    connect(this, &QLineEdit::textEdited, this, [this] { m_link.markModified(); });
}

void DataEdit::setReadOnly(bool on) {
    m_link.setReadOnly(on);
    Edit::setReadOnly(on);
}

void DataEdit::setDisplayFormat(const QString& format) {
    m_displayFormat = format;
    showField();
}

void DataEdit::showField() {
    const tz::db::Field* f = field();
    if (!f) {
        setText(QString());
        return;
    }
    setText(fieldText(f->value(), hasFocus() ? QString() : m_displayFormat));
    // a value longer than the edit shows its beginning, as a desktop edit does
    if (!hasFocus())
        home(false);
}

bool DataEdit::changesText(const QKeyEvent* event) const {
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString typed = event->text();
    return !typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier);
}

void DataEdit::keyPressEvent(QKeyEvent* event) {
    if (changesText(event)) {
        if (!m_link.beginUserChange()) {
            event->accept();
            return;
        }
    }
    Edit::keyPressEvent(event);
}

void DataEdit::focusInEvent(QFocusEvent* event) {
    if (!m_link.modified())
        guarded([this] { showField(); });
    Edit::focusInEvent(event);
}

void DataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The text waits for the row's post: an error box taking the focus would otherwise show twice.
    if (anotherWindowTookFocus(*event))
        return;
    // A text the field refuses ends the leaving action in the error dialog; the text stays.
    guarded([&] {
        m_link.commit();
        if (!m_link.modified())
            showField();
    });
    onExit(this);
}

} // namespace tz::forms
