/*
 * The same side-table helpers under Polish names: the field list, the code-to-word mapping, the
 * parameters flag and a SideTableRows that copies purchase lines into the side table. Here the
 * constructor keeps only field pointers. add() decides each column's conversion on every row by
 * checking the field's name and then its type. The checks run in the same order as the named
 * conversions of the other helpers.
 */
#include "app/purchases/TablicaRaportu.h"

#include "app/data/Modul_Danych1.h"

#include <cmath>

using tz::db::FieldType;

const tz::db::FieldDefs& polaTablicyRaportu() {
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

QString slowoCenyReferencyjnej(const QString& kod) {
    if (kod == QLatin1String("0"))
        return QStringLiteral("Równa");
    if (kod == QLatin1String("-"))
        return QStringLiteral("Niższa");
    if (kod == QLatin1String("+"))
        return QStringLiteral("Wyższa");
    return QString();
}

namespace {

// The purchase day at midnight; an empty date stays empty.
tz::db::Value dzienZakupu(const tz::db::Value& data) {
    // floor drops the time of day from the day number.
    return data.isNull() ? data : tz::db::Value::date(std::floor(data.toDayNumber()));
}

} // namespace

QString polaTowaruTablicyRaportu() {
    QStringList names;
    for (const tz::db::FieldDef& pole : polaTablicyRaportu())
        names << pole.name;
    return names.join(u';');
}

// Only the field pointers are kept, in the order of polaTablicyRaportu(); the conversion is chosen
// later in add().
SideTableRows::SideTableRows(tz::db::Table& raport) : m_raport(raport) {
    for (const tz::db::FieldDef& pole : polaTablicyRaportu())
        m_fields.push_back(&raport.fieldByName(pole.name));
}

// Texts longer than the side table's field lose their end.
void SideTableRows::add(const std::vector<tz::db::Value>& towar) {
    m_raport.insert();
    // The definitions are read for each row so that the name and type of column i can be matched
    // with m_fields[i].
    const tz::db::FieldDefs& pola = polaTablicyRaportu();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const tz::db::FieldDef& pole = pola[static_cast<int>(i)];
        // towar is indexed without a check, so it needs one value per report field, in the same
        // order.
        const tz::db::Value& zrodlo = towar[i];
        tz::db::Field& cel = *m_fields[i];
        // Name checks come before type checks, so CzyBylaFaktura and JakaCenaRef get their own
        // conversion. For example, a true invoice mark is written "T" and a false one "F".
        if (pole.name == QLatin1String("CzyBylaFaktura"))
            cel.setAsString(tz::db::booleanOf(zrodlo) ? QStringLiteral("T") : QStringLiteral("F"));
        else if (pole.name == QLatin1String("JakaCenaRef"))
            cel.setAsString(slowoCenyReferencyjnej(tz::db::stringOf(zrodlo)));
        else if (pole.type == FieldType::Number)
            cel.setAsFloat(tz::db::floatOf(zrodlo));
        else if (pole.type == FieldType::Timestamp)
            cel.setValue(dzienZakupu(zrodlo));
        else
            cel.setAsString(tz::db::stringOf(zrodlo));
    }
    m_raport.post();
}

void zapiszCzyJestTablicaRaportu(bool jest) {
    // Opens the shared parameters table, sets Par1 on its current row, posts the row and closes
    // the table.
    tz::db::Table& parametry = *ModulDanych1->TableParametry;
    parametry.open();
    parametry.edit();
    parametry.setFieldValue("Par1", jest);
    parametry.post();
    parametry.close();
}
