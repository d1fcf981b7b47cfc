/*
 * Adapts a tz::db::Table cursor to RowSource. Movement, the end test and the row count pass
 * straight to the table. beginWalk and endWalk disable and re-enable the table's controls around a
 * report's walk.
 */
#include "platform/report/TableRows.h"

#include "platform/db/Table.h"
#include "platform/forms/FieldLink.h"

namespace tz::report {

using tz::db::Value;
using tz::db::ValueType;

TableRows::TableRows(tz::db::Table& table) : m_table(table) {}

void TableRows::first() {
    m_table.first();
}

void TableRows::next() {
    m_table.next();
}

bool TableRows::eof() const {
    return m_table.eof();
}

// The grids on the table would otherwise scroll through every row of the report.
void TableRows::beginWalk() {
    m_table.disableControls();
}

void TableRows::endWalk() {
    m_table.enableControls();
}

int TableRows::rowCount() const {
    return m_table.recordCount();
}

// Each engine value type maps to the matching QVariant type; Null becomes an invalid QVariant,
// which RowSource reads as an empty field.
QVariant TableRows::value(const QString& field) const {
    const Value v = m_table.fieldValue(field);
    switch (v.type()) {
    case ValueType::Null:
        return {};
    case ValueType::Logical:
        return v.toBool();
    case ValueType::Integer:
        return v.toInt();
    case ValueType::Double:
        return v.toDouble();
    case ValueType::Date:
        return v.toDate();
    case ValueType::Text:
    case ValueType::Memo:
        // Text and Memo leave the switch and are returned as a string below.
        break;
    }
    return v.toString();
}

// Uses the same field formatting function as tz::forms.
QString TableRows::displayText(const QString& field) const {
    return tz::forms::fieldText(m_table.fieldValue(field));
}

} // namespace tz::report
