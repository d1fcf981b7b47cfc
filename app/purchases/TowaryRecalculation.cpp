// The review window's recalculation of the current purchase line and its correction of every line
// in view.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PurchaseValues.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/os/DateFormat.h"

#include <QHash>
#include <functional>
#include <optional>

using tz::db::Table;
using tz::db::Value;

namespace {

// The first basic good, in the goods' primary order, of each symbol. An empty symbol is kept apart
// from an empty text: as values they match only their own kind.
class FirstGoodOfSymbol {
public:
    explicit FirstGoodOfSymbol(Table& goods) {
        for (goods.first(); !goods.eof(); goods.next()) {
            const Value symbol = goods.fieldValue("Symbol");
            if (symbol.isNull()) {
                if (!m_ofEmpty)
                    m_ofEmpty = goods.fieldValue("Numer");
            } else if (!m_ofText.contains(symbol.toString())) {
                m_ofText.insert(symbol.toString(), goods.fieldValue("Numer"));
            }
        }
    }
    bool isEmpty() const { return !m_ofEmpty && m_ofText.isEmpty(); }
    std::optional<Value> of(const Value& symbol) const {
        if (symbol.isNull())
            return m_ofEmpty;
        const auto found = m_ofText.constFind(symbol.toString());
        return found == m_ofText.cend() ? std::nullopt : std::optional<Value>(*found);
    }

private:
    std::optional<Value> m_ofEmpty;
    QHash<QString, Value> m_ofText;
};

// Lines recorded without a basic-good number get the number of the first basic good, in the goods'
// primary order, that has their symbol. One walk over each table: a walk of the lines for every good
// froze the window for minutes on a month of purchases.
void numberLinesByBasicGood() {
    Table& goods = *ModulDanych1->TableTowaryPodstawowe;
    Table& lines = purchases();
    if (!goods.active())
        goods.open();
    goods.setIndexName(QString());
    goods.setMasterFields(QString());
    goods.setMasterSource(nullptr);
    {
        const tz::db::ControlsSuspended goodsQuiet(goods), linesQuiet(lines);
        const FirstGoodOfSymbol firstGood(goods);
        if (!firstGood.isEmpty()) {
            for (lines.first(); !lines.eof(); lines.next()) {
                if (!lines.fieldValue("NumerPodstawowy").isNull())
                    continue;
                if (const std::optional<Value> number = firstGood.of(lines.fieldValue("Symbol"))) {
                    lines.edit();
                    lines.setFieldValue("NumerPodstawowy", *number);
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
