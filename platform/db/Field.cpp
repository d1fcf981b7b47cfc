/*
 * Each Field reads and writes through its Table by field index, so a Field holds no value of its
 * own and always shows the table's current row. The free helpers and the as...() readers read null
 * as 0, false or empty text. setAsString turns an empty text into null for any field that is not
 * Alpha or Memo.
 */
#include "platform/db/Field.h"

#include "platform/db/Table.h"

namespace tz::db {

Value Field::value() const {
    return m_table.currentValue(m_index);
}

void Field::setValue(const Value& v) {
    m_table.storeFieldValue(m_index, v);
}

double floatOf(const Value& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

bool booleanOf(const Value& v) {
    return !v.isNull() && v.toBool();
}

// Logical is tested before toString, so a boolean always reads as "True" or "False" whatever
// toString would give for it.
QString stringOf(const Value& v) {
    if (v.isNull())
        return QString();
    if (v.type() == ValueType::Logical)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

double Field::asFloat() const {
    return floatOf(value());
}

int Field::asInteger() const {
    const Value v = value();
    // Same null-as-zero rule as floatOf, written out here because no integer helper exists.
    return v.isNull() ? 0 : v.toInt();
}

bool Field::asBoolean() const {
    return booleanOf(value());
}

QString Field::asString() const {
    return stringOf(value());
}

QDateTime Field::asDateTime() const {
    const Value v = value();
    return v.isNull() ? QDateTime() : v.toDateTime();
}

void Field::setAsString(const QString& v) {
    // an empty text clears a field that is not text, as the field accessors do
    if (v.isEmpty() && m_def.type != FieldType::Alpha && m_def.type != FieldType::Memo)
        setValue(Value());
    else
        setValue(v);
}

} // namespace tz::db
