#include "platform/forms/Button.h"

#include <QShortcutEvent>

namespace tz::forms {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Qt makes a dialog's buttons answer Enter typed elsewhere in the window; these never do.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        onClick(this);
        if (m_modalResult == ModalResult::None)
            return;
        if (auto* form = qobject_cast<Form*>(window()))
            form->setModalResult(m_modalResult);
    });
}

void Button::click() {
    QPushButton::click();
    raiseCarriedError();
}

namespace {

QAbstractButton* firstPressableFor(const QWidget* window, const QKeySequence& key) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window && button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == key)
            return button;
    return nullptr;
}

} // namespace

bool Button::event(QEvent* event) {
    // Qt would only move the focus between buttons that share an accelerator; the user pressed one.
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        if (QAbstractButton* first =
                firstPressableFor(window(), static_cast<QShortcutEvent*>(event)->key())) {
            first->animateClick();
            return true;
        }
    }
    return QPushButton::event(event);
}

} // namespace tz::forms
