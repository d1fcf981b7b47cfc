#include "platform/db/Value.h"

#include "platform/db/Errors.h"

#include <cmath>
#include <limits>

namespace tz::db {

namespace {

const QDate dayZero(1899, 12, 30);

// Text is trimmed before parsing, so " 12 " reads as 12; text that is no number raises
// VariantError instead of giving zero.
double parseNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        throw VariantError();
    return v;
}

bool isWhole(const Value& v) {
    return v.type() == ValueType::Integer || v.type() == ValueType::Logical;
}

// Whole results are computed in 64 bits; one outside the 32-bit range comes back as a Double, e.g.
// 2147483647 + 1 gives Double 2147483648 instead of wrapping.
Value fromWide(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return Value(static_cast<double>(v));
    return Value(static_cast<int>(v));
}

} // namespace

double dayNumberFromDate(const QDate& day) {
    return static_cast<double>(dayZero.daysTo(day));
}

// floor keeps a negative day number on the day before: -0.25 is day -1, not day 0.
QDate dateFromDayNumber(double dayNumber) {
    return dayZero.addDays(static_cast<qint64>(std::floor(dayNumber)));
}

double dayNumberFromDateTime(const QDateTime& moment) {
    const QTime t = moment.time();
    return dayNumberFromDate(moment.date()) + t.msecsSinceStartOfDay() / 86400000.0;
}

// 2.5 gives day 2 at 12:00 (0.5 × 86400000 ms); -0.25 floors to -1 with fraction 0.75, so 18:00 of
// the day before day zero.
QDateTime dateTimeFromDayNumber(double dayNumber) {
    const double day = std::floor(dayNumber);
    const int msecs = static_cast<int>(std::llround((dayNumber - day) * 86400000.0));
    return QDateTime(dateFromDayNumber(day), QTime(0, 0).addMSecs(msecs));
}

Value Value::date(double dayNumber) {
    Value v;
    v.m_type = ValueType::Date;
    v.m_data = dayNumber;
    return v;
}

Value Value::date(const QDate& day) {
    return day.isValid() ? date(dayNumberFromDate(day)) : Value();
}

Value Value::dateTime(const QDateTime& moment) {
    return moment.isValid() ? date(dayNumberFromDateTime(moment)) : Value();
}

Value Value::memo(const QString& text) {
    Value v(text);
    v.m_type = ValueType::Memo;
    return v;
}

bool Value::isNumeric() const {
    return m_type == ValueType::Logical || m_type == ValueType::Integer || m_type == ValueType::Double ||
           m_type == ValueType::Date;
}

bool Value::toBool() const {
    switch (m_type) {
    case ValueType::Logical:
        return std::get<bool>(m_data);
    case ValueType::Integer:
    case ValueType::Double:
    case ValueType::Date:
        return toDouble() != 0.0;
    case ValueType::Text:
    // Text reads as True or False in any letter case, otherwise as a number where any nonzero
    // value is true.
    case ValueType::Memo: {
        const QString t = std::get<QString>(m_data).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return parseNumber(t) != 0.0;
    }
    case ValueType::Null:
        break;
    }
    throw VariantError();
}

std::int32_t Value::toInt() const {
    switch (m_type) {
    case ValueType::Logical:
        return std::get<bool>(m_data) ? -1 : 0;
    case ValueType::Integer:
        return std::get<std::int32_t>(m_data);
    default: {
        // Other types round to the nearest whole number, halves to the even neighbour in the
        // default rounding mode (2.5 gives 2); a result outside the 32-bit range raises.
        const double v = std::nearbyint(toDouble());
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            throw VariantError();
        return static_cast<std::int32_t>(v);
    }
    }
}

double Value::toDouble() const {
    switch (m_type) {
    case ValueType::Logical:
        return std::get<bool>(m_data) ? -1.0 : 0.0;
    case ValueType::Integer:
        return std::get<std::int32_t>(m_data);
    case ValueType::Double:
    case ValueType::Date:
        return std::get<double>(m_data);
    case ValueType::Text:
    case ValueType::Memo:
        return parseNumber(std::get<QString>(m_data));
    case ValueType::Null:
        break;
    }
    throw VariantError();
}

QString Value::toString() const {
    switch (m_type) {
    case ValueType::Logical:
        return std::get<bool>(m_data) ? QStringLiteral("True") : QStringLiteral("False");
    case ValueType::Integer:
        return QString::number(std::get<std::int32_t>(m_data));
    case ValueType::Double:
        // 15 significant digits, so 0.1 prints as 0.1 without binary noise in the last places.
        return QString::number(std::get<double>(m_data), 'g', 15);
    case ValueType::Date: {
        const QDateTime dt = toDateTime();
        // A date at exactly midnight prints without its time.
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    case ValueType::Text:
    case ValueType::Memo:
        return std::get<QString>(m_data);
    case ValueType::Null:
        break;
    }
    throw VariantError();
}

double Value::toDayNumber() const {
    return toDouble();
}

QDate Value::toDate() const {
    return dateFromDayNumber(toDayNumber());
}

QDateTime Value::toDateTime() const {
    return dateTimeFromDayNumber(toDayNumber());
}

int Value::compare(const Value& a, const Value& b) {
    // Null equals only null and is below every other value.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // Memo counts as text here; the comparison is case-sensitive by character code, so "B" sorts
    // before "a".
    if (a.isText() && b.isText()) {
        const int c = std::get<QString>(a.m_data).compare(std::get<QString>(b.m_data), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Logical and Integer compare as whole numbers, True being -1; any other mix goes through
    // double, where text must parse as a number or VariantError is raised.
    if (isWhole(a) && isWhole(b)) {
        const auto x = a.toInt(), y = b.toInt();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

namespace {

enum class Op { Add, Sub, Mul, Div };

Value arithmetic(const Value& a, const Value& b, Op op) {
    if (a.isNull() || b.isNull())
        return Value();
    // Only + of two texts concatenates; text with a number takes the numeric path, so "2" + 3
    // gives Double 5.
    if (op == Op::Add && a.isText() && b.isText())
        return Value(a.toString() + b.toString());
    // Division never takes the whole path, so 7 / 2 gives Double 3.5; Date is not whole, so
    // Integer with Date also goes through double.
    if (op != Op::Div && isWhole(a) && isWhole(b)) {
        const std::int64_t x = a.toInt(), y = b.toInt();
        return fromWide(op == Op::Add ? x + y : (op == Op::Sub ? x - y : x * y));
    }
    const double x = a.toDouble(), y = b.toDouble();
    double r = 0;
    switch (op) {
    case Op::Add:
        r = x + y;
        break;
    case Op::Sub:
        r = x - y;
        break;
    case Op::Mul:
        r = x * y;
        break;
    case Op::Div:
        r = x / y;
        break;
    }
    // a date moved by a number stays a date; the distance between two dates is a number
    const bool aDate = a.type() == ValueType::Date, bDate = b.type() == ValueType::Date;
    // So Date + 1, 1 + Date and Date - 1 give a Date, while Date + Date and Date - Date give a
    // Double.
    if ((op == Op::Add && (aDate != bDate)) || (op == Op::Sub && aDate && !bDate))
        return Value::date(r);
    return Value(r);
}

} // namespace

Value operator+(const Value& a, const Value& b) {
    return arithmetic(a, b, Op::Add);
}
Value operator-(const Value& a, const Value& b) {
    return arithmetic(a, b, Op::Sub);
}
Value operator*(const Value& a, const Value& b) {
    return arithmetic(a, b, Op::Mul);
}
Value operator/(const Value& a, const Value& b) {
    return arithmetic(a, b, Op::Div);
}

Value Value::operator-() const {
    if (isNull())
        return Value();
    // Negation is 0 minus the value: a negated date becomes a plain Double, and negating the
    // smallest Integer yields a Double through the 64-bit path.
    return arithmetic(Value(0), *this, Op::Sub);
}

} // namespace tz::db
