#include "platform/forms/DataText.h"

namespace tz::forms {

DataText::DataText(QWidget* parent) : QLabel(parent), DataControl(this) {
    link_.reset = [this] { showField(); };
    link_.setReadOnly(true);
}

void DataText::setDisplayFormat(const QString& format) {
    displayFormat_ = format;
    showField();
}

void DataText::showField() {
    const tz::db::Field* f = field();
    setText(f ? fieldText(f->value(), displayFormat_) : QString());
}

} // namespace tz::forms
