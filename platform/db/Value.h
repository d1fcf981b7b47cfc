#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace tz::db {

enum class ValueType { Null, Logical, Integer, Double, Text, Date, Memo };

// A field value with the variant rules: null equals only null and is smaller than any value,
// arithmetic with null gives null, reading null as a number or text raises VariantError.
class Value {
public:
    Value() = default;
    Value(bool v) : m_type(ValueType::Logical), m_data(v) {}
    Value(int v) : m_type(ValueType::Integer), m_data(static_cast<std::int32_t>(v)) {}
    Value(double v) : m_type(ValueType::Double), m_data(v) {}
    Value(const QString& v) : m_type(ValueType::Text), m_data(v) {}
    Value(const char* v) : Value(QString::fromUtf8(v)) {}
    static Value date(double dayNumber);
    static Value date(const QDate& day);
    static Value dateTime(const QDateTime& moment);
    static Value memo(const QString& text);

    ValueType type() const { return m_type; }
    bool isNull() const { return m_type == ValueType::Null; }
    bool isNumeric() const;
    bool isText() const { return m_type == ValueType::Text || m_type == ValueType::Memo; }

    bool toBool() const;
    std::int32_t toInt() const;
    double toDouble() const;
    QString toString() const;
    double toDayNumber() const; // dates and numbers
    QDate toDate() const;
    QDateTime toDateTime() const;

    // -1, 0, 1 under the ordering rules; throws VariantError for text against a number it is not
    static int compare(const Value& a, const Value& b);

    friend bool operator==(const Value& a, const Value& b) { return compare(a, b) == 0; }
    friend bool operator!=(const Value& a, const Value& b) { return compare(a, b) != 0; }
    friend bool operator<(const Value& a, const Value& b) { return compare(a, b) < 0; }
    friend bool operator<=(const Value& a, const Value& b) { return compare(a, b) <= 0; }
    friend bool operator>(const Value& a, const Value& b) { return compare(a, b) > 0; }
    friend bool operator>=(const Value& a, const Value& b) { return compare(a, b) >= 0; }

    friend Value operator+(const Value& a, const Value& b);
    friend Value operator-(const Value& a, const Value& b);
    friend Value operator*(const Value& a, const Value& b);
    friend Value operator/(const Value& a, const Value& b);
    Value operator-() const;

private:
    ValueType m_type = ValueType::Null;
    std::variant<std::monostate, bool, std::int32_t, double, QString> m_data;
};

// Day numbers count from 30 December 1899; the fraction is the time of day.
double dayNumberFromDate(const QDate& day);
QDate dateFromDayNumber(double dayNumber);
double dayNumberFromDateTime(const QDateTime& moment);
QDateTime dateTimeFromDayNumber(double dayNumber);

} // namespace tz::db
