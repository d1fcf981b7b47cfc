/*
 * Shows the linked field's text in a read-only memo that wraps at words. The link's reset callback
 * redraws it whenever the row moves or changes.
 */
#include "platform/forms/DataMemo.h"

namespace tz::forms {

DataMemo::DataMemo(QWidget* parent) : QPlainTextEdit(parent), DataControl(this) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_link.setReadOnly(true);
    m_link.reset = [this] { showField(); };
}

void DataMemo::showField() {
    const tz::db::Field* f = field();
    setPlainText(f ? fieldText(f->value()) : QString());
}

} // namespace tz::forms
