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
    return data.isNull() ? data : tz::db::Value::date(std::floor(data.toDayNumber()));
}

} // namespace

// Each side-table field takes the purchase line's field of the same name; texts longer than the
// side table's field lose their end.
void przepiszTowar(const tz::db::Table& towary, tz::db::Table& raport) {
    for (const tz::db::FieldDef& pole : polaTablicyRaportu()) {
        const tz::db::Field& zrodlo = towary.fieldByName(pole.name);
        tz::db::Field& cel = raport.fieldByName(pole.name);
        if (pole.name == QLatin1String("CzyBylaFaktura"))
            cel.setAsString(zrodlo.asBoolean() ? QStringLiteral("T") : QStringLiteral("F"));
        else if (pole.name == QLatin1String("JakaCenaRef"))
            cel.setAsString(slowoCenyReferencyjnej(zrodlo.asString()));
        else if (pole.type == FieldType::Number)
            cel.setAsFloat(zrodlo.asFloat());
        else if (pole.type == FieldType::Timestamp)
            cel.setValue(dzienZakupu(zrodlo.value()));
        else
            cel.setAsString(zrodlo.asString());
    }
}

void zapiszCzyJestTablicaRaportu(bool jest) {
    tz::db::Table& parametry = *ModulDanych1->TableParametry;
    parametry.open();
    parametry.edit();
    parametry.setFieldValue("Par1", jest);
    parametry.post();
    parametry.close();
}
