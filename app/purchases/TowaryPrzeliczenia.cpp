// The review window's recalculation of the current purchase line and its correction of every line
// in view.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/TowaryTalz.h"
#include "app/purchases/WartosciZakupu.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/os/DateFormat.h"

#include <functional>

using tz::db::Table;
using tz::db::Value;

namespace {

Table& purchases() {
    return *ModulDanych1->TableTowary;
}

// Lines recorded without a basic-good number get the number of the first basic good, in the goods'
// primary order, that has their symbol.
void numberLinesByBasicGood() {
    Table& goods = *ModulDanych1->TableTowaryPodstawowe;
    Table& lines = purchases();
    if (!goods.active())
        goods.open();
    goods.setIndexName(QString());
    goods.setMasterFields(QString());
    goods.setMasterSource(nullptr);
    goods.first();
    {
        const tz::db::ControlsSuspended goodsQuiet(goods), linesQuiet(lines);
        for (; !goods.eof(); goods.next()) {
            const Value symbol = goods.fieldValue("Symbol");
            for (lines.first(); !lines.eof(); lines.next()) {
                if (lines.fieldValue("Symbol") == symbol && lines.fieldValue("NumerPodstawowy").isNull()) {
                    lines.edit();
                    lines.setFieldValue("NumerPodstawowy", goods.fieldValue("Numer"));
                    lines.post();
                }
            }
        }
    }
    goods.setIndexName(QStringLiteral("NrGrupySymbolInd"));
    goods.setMasterFields(QStringLiteral("Numer"));
    goods.setMasterSource(ModulDanych1->DataSourceGrupyTowarow);
}

// The date text follows the line's own day, so no line moves to another day; a line without a day
// keeps its text.
void writeDateText(Table& line) {
    const Value day = line.fieldValue("DataZakupu");
    if (!day.isNull())
        line.setFieldValue("DataZakupuString", tz::os::formatDate(QStringLiteral("d mmmm"), day.toDate()));
}

// A line whose values cannot all be worked out is left as it was: the error ends the command, and
// half-computed values must not be stored by the next move of the cursor.
void changeLine(Table& line, const std::function<void()>& change) {
    line.edit();
    try {
        change();
    } catch (...) {
        line.cancel();
        throw;
    }
    line.post();
}

void correctValuesOfView() {
    Table& line = purchases();
    const auto f = [&line](const char* field) { return line.fieldValue(QString::fromLatin1(field)); };
    for (line.first(); !line.eof(); line.next()) {
        changeLine(line, [&] {
            writeRounded(line, QStringLiteral("WartoscNetto"), moneyProduct(f("CenaNetto"), f("Ilosc")));
            writeRounded(line, QStringLiteral("WartoscVat"), moneyProduct(f("Vat"), f("WartoscNetto")));
            // From the gross price and the quantity, so it may differ by a grosz from net plus VAT.
            writeRounded(
                line, QStringLiteral("WartoscBrutto"),
                moneyProduct(moneyProduct(f("CenaBrutto"), moneyDifference(1, f("UpustProc"))), f("Ilosc")));
            writeDateText(line);
            line.setFieldValue("JakaCenaRef", priceComparisonCode(f("CenaNetto"), f("CenaReferencyjna")));
        });
    }
}

} // namespace

void TTowary::BitBtnPrzeliczPowtornieClick(QObject*) {
    Table& line = purchases();
    if (line.isEmpty())
        return;
    const auto f = [&line](const char* field) { return line.fieldValue(QString::fromLatin1(field)); };
    changeLine(line, [&] {
        // The stored rate counts, not the mark: a changed mark alone changes no value.
        line.setFieldValue("CenaBrutto", moneyProduct(f("CenaNetto"), moneySum(1, f("Vat"))));
        writeRounded(line, QStringLiteral("WartoscNetto"), moneyProduct(f("CenaNetto"), f("Ilosc")));
        writeRounded(line, QStringLiteral("WartoscVat"), moneyProduct(f("Vat"), f("WartoscNetto")));
        line.setFieldValue("WartoscBrutto", moneySum(f("WartoscNetto"), f("WartoscVat")));
        writeRounded(line, QStringLiteral("WartoscBrutto"),
                     moneyProduct(f("WartoscBrutto"), moneyDifference(1, f("UpustProc"))));
    });
}

void TTowary::BitBtnPoprawVat_BruttoClick(QObject*) {
    numberLinesByBasicGood();
    correctValuesOfView();
}
