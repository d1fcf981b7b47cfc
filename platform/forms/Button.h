#pragma once

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

#include <QPushButton>

namespace tz::forms {

// Push, bit and speed buttons: a caption with an & accelerator, a hint, an optional picture, and
// a modal result that ends the modal showing of its window after the click handler. Enter typed in
// an edit of the window presses none of them. An accelerator that several buttons of a window share
// presses the first of them that can be pressed, in the order the window made them.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& caption = QString(), QWidget* parent = nullptr);

    void setHint(const QString& hint) { setToolTip(hint); }
    QString hint() const { return toolTip(); }
    void setPicture(const QIcon& picture) { setIcon(picture); }
    void setModalResult(ModalResult result) { m_modalResult = result; }
    // A click by code, which runs the click handler.
    void click();

    NotifyEvent onClick;

protected:
    bool event(QEvent* event) override;

private:
    ModalResult m_modalResult = ModalResult::None;
};

} // namespace tz::forms
