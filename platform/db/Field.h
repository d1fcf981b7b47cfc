#pragma once

#include "platform/db/FieldDef.h"
#include "platform/db/Value.h"

namespace tz::db {

class Table;

// A value read as the field accessors read it: an empty value as 0, false or "", a logical one as
// the text "True" or "False".
double floatOf(const Value& v);
bool booleanOf(const Value& v);
QString stringOf(const Value& v);

// A field of the table's current row. value() keeps null as null; the as...() readers follow the
// field accessors: an empty field reads as 0, "" or false.
class Field {
public:
    Field(Table& table, int index, const FieldDef& def) : m_table(table), m_index(index), m_def(def) {}

    const QString& fieldName() const { return m_def.name; }
    FieldType dataType() const { return m_def.type; }
    int size() const { return m_def.size; }
    int index() const { return m_index; }
    Table& dataSet() const { return m_table; }

    Value value() const;
    void setValue(const Value& v);
    bool isNull() const { return value().isNull(); }
    void clear() { setValue(Value()); }

    double asFloat() const;
    int asInteger() const;
    bool asBoolean() const;
    QString asString() const;
    QDateTime asDateTime() const;
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(int v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void setAsString(const QString& v);
    void setAsDateTime(const QDateTime& v) { setValue(Value::dateTime(v)); }

private:
    Table& m_table;
    int m_index;
    FieldDef m_def;
};

} // namespace tz::db
