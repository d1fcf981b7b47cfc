/*
 * Holds a control's edit as pending until commit writes it through writePending, and redraws the
 * control through reset whenever a table notice arrives. A control calls beginChange before a user
 * edit, markModified after it, and writeText once to say how its text reaches the field. storeText
 * and fieldText convert between typed text and field values using the regional formats.
 */
#include "platform/forms/FieldLink.h"

#include "platform/db/Table.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/Guard.h"
#include "platform/os/DateFormat.h"
#include "platform/os/Errors.h"
#include "platform/os/NumberFormat.h"
#include "platform/os/RegionalLocale.h"

#include <cmath>

namespace tz::forms {

void FieldLink::setFieldName(const QString& name) {
    m_fieldName = name;
    refresh();
}

tz::db::Field* FieldLink::field() const {
    tz::db::Table* table = dataSet();
    if (!table || !table->active() || m_fieldName.isEmpty())
        return nullptr;
    return table->findField(m_fieldName);
}

bool FieldLink::beginChange() {
    // A read-only link refuses the change before the table is put into editing. So does a missing
    // field, which comes from a closed table or from a field name that is empty or not found.
    if (m_readOnly || !field())
        return false;
    return edit();
}

bool FieldLink::beginUserChange() {
    bool allowed = false;
    guarded([&] { allowed = beginChange(); });
    return allowed;
}

void FieldLink::writeText(std::function<QString()> text) {
    writePending = [this, text = std::move(text)] {
        if (tz::db::Field* f = field())
            storeText(*f, text());
    };
}

void FieldLink::markModified() {
    setModified(true);
}

void FieldLink::setModified(bool on) {
    m_modified = on;
    setPending(on);
}

void FieldLink::commit() {
    if (!m_modified || !field())
        return;
    // While m_writing is set, the recordChanged notice caused by this write does not redraw the
    // control over the text being committed. Done clears it even when writePending throws; a throw
    // also skips setModified(false), so the edit stays pending.
    m_writing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_writing};
    writePending();
    setModified(false);
}

void FieldLink::recordChanged(tz::db::Field* changed) {
    if (m_writing)
        return;
    // A null field means the whole record changed. The name is compared without regard to case.
    if (!changed || changed->fieldName().compare(m_fieldName, Qt::CaseInsensitive) == 0)
        refresh();
}

void FieldLink::updateData() {
    commit();
}

void FieldLink::refresh() {
    setModified(false);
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

void storeText(tz::db::Field& field, const QString& text) {
    using tz::db::FieldType;
    // A blank text clears any field except Alpha and Memo fields, which store it as typed.
    if (text.trimmed().isEmpty() && field.dataType() != FieldType::Alpha &&
        field.dataType() != FieldType::Memo) {
        field.clear();
        return;
    }
    switch (field.dataType()) {
    case FieldType::Number:
        field.setAsFloat(tz::os::readNumber(text));
        return;
    case FieldType::Integer: {
        bool ok = false;
        const int number = text.trimmed().toInt(&ok);
        if (!ok)
            throw tz::os::ConvertError(formText(FormText::NotAnInteger).arg(text));
        field.setAsInteger(number);
        return;
    }
    case FieldType::Date:
        field.setValue(tz::db::Value::date(tz::os::readShortDate(text)));
        return;
    default:
        field.setAsString(text);
    }
}

QString fieldText(const tz::db::Value& value, const QString& displayFormat) {
    using tz::db::ValueType;
    if (value.isNull())
        return {};
    const bool number = value.type() == ValueType::Integer || value.type() == ValueType::Double;
    const int decimals = formatDecimals(displayFormat);
    // Example: 3.14159 with format "0.00" gives "3.14", with the regional decimal separator in
    // place of the point.
    if (number && decimals >= 0)
        return QString::number(value.toDouble(), 'f', decimals)
            .replace(u'.', tz::os::regionalLocale().decimalPoint());
    if (value.type() == ValueType::Double)
        return tz::os::formatGeneral(value.toDouble());
    // A date with no fraction of a day shows in the short format; a date that carries a time falls
    // through to toString.
    if (value.type() == ValueType::Date && value.toDayNumber() == std::floor(value.toDayNumber()))
        return tz::os::formatShortDate(value.toDate());
    return value.toString();
}

} // namespace tz::forms
