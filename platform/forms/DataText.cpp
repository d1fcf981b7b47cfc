/*
 * Shows the linked field in a label, through an optional display format. The link's reset callback
 * and each change of format redraw the text.
 */
#include "platform/forms/DataText.h"

namespace tz::forms {

DataText::DataText(QWidget* parent) : QLabel(parent), DataControl(this) {
    m_link.reset = [this] { showField(); };
    m_link.setReadOnly(true);
}

void DataText::setDisplayFormat(const QString& format) {
    m_displayFormat = format;
    showField();
}

void DataText::showField() {
    const tz::db::Field* f = field();
    setText(f ? fieldText(f->value(), m_displayFormat) : QString());
}

} // namespace tz::forms
