#include "platform/forms/DataCheckBox.h"

namespace tz::forms {

DataCheckBox::DataCheckBox(const QString& caption, QWidget* parent)
    : CheckBox(caption, parent), DataControl(this) {
    link_.reset = [this] { showField(); };
    link_.writePending = [this] {
        if (tz::db::Field* f = field())
            f->setAsBoolean(isChecked());
    };
}

void DataCheckBox::showField() {
    const tz::db::Field* f = field();
    setChecked(f && !f->isNull() && f->value().toBool());
}

void DataCheckBox::nextCheckState() {
    guarded([&] {
        if (!link_.beginChange())
            return;
        CheckBox::nextCheckState();
        link_.markModified();
        link_.commit();
    });
}

} // namespace tz::forms
