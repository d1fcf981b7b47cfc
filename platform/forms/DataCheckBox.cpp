/*
 * Binds the tick to a logical field: the link's reset shows the field, and its pending write
 * stores the tick state.
 */
#include "platform/forms/DataCheckBox.h"

namespace tz::forms {

DataCheckBox::DataCheckBox(const QString& caption, QWidget* parent)
    : CheckBox(caption, parent), DataControl(this) {
    m_link.reset = [this] { showField(); };
    m_link.writePending = [this] {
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
        // A refused change leaves the tick as it was, and nothing is written.
        if (!m_link.beginChange())
            return;
        CheckBox::nextCheckState();
        m_link.markModified();
        m_link.commit();
    });
}

} // namespace tz::forms
