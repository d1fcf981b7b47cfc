#include "platform/report/TableRows.h"

#include "platform/db/Table.h"
#include "platform/forms/FieldLink.h"

namespace tz::report {

using tz::db::Value;
using tz::db::ValueType;

TableRows::TableRows(tz::db::Table& table) : table_(table) {}

void TableRows::first() {
    table_.first();
}

void TableRows::next() {
    table_.next();
}

bool TableRows::eof() const {
    return table_.eof();
}

// The grids on the table would otherwise scroll through every row of the report.
void TableRows::beginWalk() {
    table_.disableControls();
}

void TableRows::endWalk() {
    table_.enableControls();
}

int TableRows::rowCount() const {
    return table_.recordCount();
}

QVariant TableRows::value(const QString& field) const {
    const Value v = table_.fieldValue(field);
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
        break;
    }
    return v.toString();
}

QString TableRows::displayText(const QString& field) const {
    return tz::forms::fieldText(table_.fieldValue(field));
}

} // namespace tz::report
