/*
 * Runs onClick from the clicked signal for a user click and for click() by code alike; click()
 * then calls raiseCarriedError.
 */
#include "platform/forms/SpeedButton.h"

namespace tz::forms {

SpeedButton::SpeedButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    // Text under the icon plus auto-raise give the flat button with its picture above its caption.
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, [this] { onClick(this); });
}

void SpeedButton::click() {
    QToolButton::click();
    raiseCarriedError();
}

} // namespace tz::forms
