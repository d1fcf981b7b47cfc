#include "platform/forms/Button.h"

namespace tz::forms {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Qt makes a dialog's buttons answer Enter typed elsewhere in the window; these never do.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        onClick(this);
        if (modalResult_ == ModalResult::None)
            return;
        if (auto* form = qobject_cast<Form*>(window()))
            form->setModalResult(modalResult_);
    });
}

} // namespace tz::forms
