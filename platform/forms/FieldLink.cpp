#include "platform/forms/FieldLink.h"

#include "platform/db/Table.h"

#include <QLocale>

namespace tz::forms {

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    refresh();
}

tz::db::Field* FieldLink::field() const {
    tz::db::Table* table = dataSet();
    if (!table || !table->active() || fieldName_.isEmpty())
        return nullptr;
    return table->findField(fieldName_);
}

bool FieldLink::beginChange() {
    if (readOnly_ || !field())
        return false;
    return edit();
}

void FieldLink::commit() {
    if (!modified_ || !field())
        return;
    writing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{writing_};
    writePending();
    modified_ = false;
}

void FieldLink::recordChanged(tz::db::Field* changed) {
    if (writing_)
        return;
    if (!changed || changed->fieldName().compare(fieldName_, Qt::CaseInsensitive) == 0)
        refresh();
}

void FieldLink::updateData() {
    commit();
}

void FieldLink::refresh() {
    modified_ = false;
    if (reset)
        reset();
}

namespace {
// Decimals of a display format such as "0.00" or "#,##0.000"; -1 when it names none.
int formatDecimals(const QString& format) {
    const qsizetype point = format.indexOf(u'.');
    if (point < 0)
        return format.isEmpty() ? -1 : 0;
    return static_cast<int>(format.size() - point - 1);
}
} // namespace

QString fieldText(const tz::db::Value& value, const QString& displayFormat) {
    using tz::db::ValueType;
    if (value.isNull())
        return {};
    const bool number = value.type() == ValueType::Integer || value.type() == ValueType::Double;
    const int decimals = formatDecimals(displayFormat);
    const QString point = QLocale().decimalPoint();
    if (number && decimals >= 0)
        return QString::number(value.toDouble(), 'f', decimals).replace(u'.', point);
    if (value.type() == ValueType::Double)
        return value.toString().replace(u'.', point);
    return value.toString();
}

} // namespace tz::forms
