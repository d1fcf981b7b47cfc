/*
 * Runs the click handler from every toggled signal, so a tick set by code reaches it just as a
 * user's click does.
 */
#include "platform/forms/CheckBox.h"

namespace tz::forms {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    connect(this, &QCheckBox::toggled, this, [this] { onClick(this); });
}

void CheckBox::setChecked(bool on) {
    QCheckBox::setChecked(on);
    raiseCarriedError();
}

void CheckBox::click() {
    QCheckBox::click();
    raiseCarriedError();
}

} // namespace tz::forms
