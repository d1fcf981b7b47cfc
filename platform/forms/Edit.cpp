/*
 * A line edit that raises its change, enter, exit and click handlers from Qt's signals and events,
 * and can put both typed and set text in capitals.
 */
#include "platform/forms/Edit.h"

#include "platform/forms/FocusLeave.h"

#include <QMouseEvent>
#include <QValidator>

namespace tz::forms {

namespace {
// Turns typed letters into capitals before the edit takes them.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // Puts the input in capitals in place and always accepts it, so no keystroke is refused.
        input = input.toUpper();
        return Acceptable;
    }
};
} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { onChange(this); });
}

void Edit::setCapitalsOnly(bool on) {
    m_capitals = on;
    setValidator(on ? new CapitalsValidator(this) : nullptr);
    // Sets the current text again, so text already present is shown in capitals too.
    if (on)
        setText(text());
}

void Edit::setText(const QString& text) {
    QLineEdit::setText(shown(text));
    raiseCarriedError();
}

void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    onEnter(this);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!anotherWindowTookFocus(*event))
        onExit(this);
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // Only a release of the left button counts as a click.
    if (event->button() == Qt::LeftButton)
        onClick(this);
}

} // namespace tz::forms
