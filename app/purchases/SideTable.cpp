/*
 * Defines the side table's column list and copies purchase lines into it. The constructor resolves
 * each column of sideTableFields() to a field of the given table once and picks its conversion, so
 * add() fills a new row by position without looking up names. purchaseFieldsOfSideTable() gives
 * the same names joined by semicolons, which is the order in which add() expects its values.
 * recordSideTableExists() stores a flag in the parameters table.
 */
#include "app/purchases/SideTable.h"

#include "app/data/Modul_Danych1.h"

#include <cmath>

using tz::db::FieldType;

const tz::db::FieldDefs& sideTableFields() {
    // Built once on first call and then shared; the constructor's target list, the joined name
    // list and the value order of add() all follow this order.
    static const tz::db::FieldDefs fields{
        {QStringLiteral("SymbolDostawcy"), FieldType::Alpha, 20},
        {QStringLiteral("Ilosc"), FieldType::Number},
        {QStringLiteral("JednostkaMiary"), FieldType::Alpha, 15},
        {QStringLiteral("CzyBylaFaktura"), FieldType::Alpha, 5},
        {QStringLiteral("CenaNetto"), FieldType::Number},
        {QStringLiteral("WartoscNetto"), FieldType::Number},
        {QStringLiteral("VatTyp"), FieldType::Alpha, 6},
        {QStringLiteral("CenaBrutto"), FieldType::Number},
        {QStringLiteral("WartoscBrutto"), FieldType::Number},
        {QStringLiteral("CenaReferencyjna"), FieldType::Number},
        {QStringLiteral("Grupa"), FieldType::Alpha, 35},
        {QStringLiteral("JakaCenaRef"), FieldType::Alpha, 8},
        {QStringLiteral("Symbol"), FieldType::Alpha, 40},
        {QStringLiteral("DataZakupu"), FieldType::Timestamp},
    };
    return fields;
}

QString referencePriceWord(const QString& code) {
    if (code == QLatin1String("0"))
        return QStringLiteral("Równa");
    if (code == QLatin1String("-"))
        return QStringLiteral("Niższa");
    if (code == QLatin1String("+"))
        return QStringLiteral("Wyższa");
    return QString();
}

namespace {

// The purchase day at midnight; an empty date stays empty.
tz::db::Value dayOfPurchase(const tz::db::Value& data) {
    // floor drops the time of day; for example, 45000.75 becomes day 45000.
    return data.isNull() ? data : tz::db::Value::date(std::floor(data.toDayNumber()));
}

} // namespace

QString purchaseFieldsOfSideTable() {
    QStringList names;
    for (const tz::db::FieldDef& field : sideTableFields())
        names << field.name;
    // For example, "SymbolDostawcy;Ilosc;...;DataZakupu", in the field order above.
    return names.join(u';');
}

SideTableRows::SideTableRows(tz::db::Table& sideTable) : m_sideTable(sideTable) {
    for (const tz::db::FieldDef& field : sideTableFields()) {
        Conversion conversion = Conversion::Text;
        // The two named fields are tested before the type checks so that their special conversion
        // wins. Alpha fields other than these two are copied as text.
        if (field.name == QLatin1String("CzyBylaFaktura"))
            conversion = Conversion::InvoiceMark;
        else if (field.name == QLatin1String("JakaCenaRef"))
            conversion = Conversion::PriceWord;
        else if (field.type == FieldType::Number)
            conversion = Conversion::Number;
        else if (field.type == FieldType::Timestamp)
            conversion = Conversion::Day;
        // Keeps pointers to the table's fields, so the side table must keep the same field objects
        // while this object is used.
        m_targets.push_back({&sideTable.fieldByName(field.name), conversion});
    }
}

// Texts longer than the side table's field lose their end.
void SideTableRows::add(const std::vector<tz::db::Value>& line) {
    // insert opens a new row before any field is set; post at the end writes it.
    m_sideTable.insert();
    for (size_t i = 0; i < m_targets.size(); ++i) {
        // line is indexed by target position without a check, so it must hold one value per
        // side-table field, in sideTableFields() order.
        const tz::db::Value& source = line[i];
        tz::db::Field& target = *m_targets[i].field;
        switch (m_targets[i].conversion) {
        case Conversion::InvoiceMark:
            target.setAsString(tz::db::booleanOf(source) ? QStringLiteral("T") : QStringLiteral("F"));
            break;
        case Conversion::PriceWord:
            // The comparison code is stored as its word; for example, "+" becomes "Wyższa" and an
            // unknown code becomes an empty text.
            target.setAsString(referencePriceWord(tz::db::stringOf(source)));
            break;
        case Conversion::Number:
            target.setAsFloat(tz::db::floatOf(source));
            break;
        case Conversion::Day:
            target.setValue(dayOfPurchase(source));
            break;
        case Conversion::Text:
            target.setAsString(tz::db::stringOf(source));
            break;
        }
    }
    m_sideTable.post();
}

void recordSideTableExists(bool exists) {
    // Works on the data module's shared parameters table: its current row is edited, Par1 is set,
    // and the row is posted before the table is closed.
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    parameters.open();
    parameters.edit();
    parameters.setFieldValue("Par1", exists);
    parameters.post();
    parameters.close();
}
