/*
 * Records one purchase line for the day chosen on the calendar. It saves the current basic good,
 * appends a line to TableTowary, and fills the line from the good, the active restaurant, the
 * supplier and the window's edits. It then computes the line's values and posts it. A missing net
 * price, VAT mark, quantity or unit cancels the line and shows a message, and any exception
 * cancels it before passing on. After a stored line, the quantity and gross value edits return to
 * 0 and the totals are summed if that box is ticked.
 */
#include "app/data/Modul_Danych1.h"
#include "app/data/TableEditing.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/PurchaseValues.h"
#include "app/registers/VatRate.h"
#include "app/windows/WindowParts.h"
#include "platform/forms/Messages.h"
#include "platform/os/DateFormat.h"
#include "platform/os/NumberFormat.h"

#include <initializer_list>
#include <utility>

using tz::db::Table;
using tz::db::Value;

namespace {

// The new line is given up before the refusal is shown, so no partial line is ever stored.
void refuse(Table& line, const QString& message) {
    line.cancel();
    tz::forms::showMessage(message);
}

// Each pair is target field first, then source field; the value returned by the source table's
// fieldValue is written as it is.
void copyFields(Table& to, const Table& from,
                std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [target, source] : fields)
        to.setFieldValue(QString::fromLatin1(target), from.fieldValue(QString::fromLatin1(source)));
}

// The net value is CenaNetto times Ilosc, for example 2.50 × 3 = 7.50, stored through
// writeRounded. The VAT value multiplies the Vat rate by the stored net value, not the raw
// product. Call only after Ilosc and CenaNetto are set on the line.
void writeValues(Table& line, const Value& vatMark) {
    writeRounded(line, QStringLiteral("WartoscNetto"),
                 line.fieldByName("CenaNetto").asFloat() * line.fieldByName("Ilosc").asFloat());
    line.setFieldValue("Vat", vatRateOfMark(vatMark));
    writeRounded(line, QStringLiteral("WartoscVat"),
                 line.fieldByName("Vat").asFloat() * line.fieldByName("WartoscNetto").asFloat());
    // The sum of the two rounded values, not the gross price times the quantity.
    line.setFieldValue("WartoscBrutto",
                       line.fieldByName("WartoscNetto").asFloat() + line.fieldByName("WartoscVat").asFloat());
}

} // namespace

void TPrzypisywanieTowarow::BitBtnPrzypiszTowarDostawcyClick(QObject*) {
    Table& good = *ModulDanych1->TableTowaryPodstawowe;
    Table& line = *ModulDanych1->TableTowary;
    Table& supplier = *ModulDanych1->TableDostawcy;
    Table& restaurants = *ModulDanych1->TableWlasciciel;

    // The good is saved first, so the fields copied below, CenaBrutto among them, come from its
    // saved state.
    saveCurrentGood();
    // Checked before append, so an empty quantity leaves nothing to cancel.
    if (EditIlosc->text().isEmpty()) {
        tz::forms::showMessage(QStringLiteral("Brak Ilości towaru"));
        return;
    }
    PrzeliczWartoscBrutto();
    // Set before the line is started, so even a refused line changes DataPrzypisania.
    DataPrzypisania = Calendar1->date();

    line.append();
    // A line that cannot be completed or stored is given up, so that no later move of the cursor
    // stores it after all.
    try {
        line.setFieldValue("DataZakupu", Value::date(DataPrzypisania));
        line.setFieldValue("DataZakupuString", tz::os::formatDate(QStringLiteral("d mmmm"), DataPrzypisania));
        copyFields(line, good,
                   {{"Nazwa", "Nazwa"},
                    {"Symbol", "Symbol"},
                    {"NumerPodstawowy", "Numer"},
                    {"NumerGrupy", "NumerGrupy"},
                    {"Grupa", "Grupa"},
                    {"TypTowaru", "TypTowaru"},
                    {"Indeks", "Indeks"}});
        // Restaurant fields are copied only from the record that locate finds with AktywnyString
        // TAK; when none is found, they stay unset.
        if (restaurants.locate(QStringLiteral("AktywnyString"), Value(QStringLiteral("TAK"))))
            copyFields(line, restaurants, {{"RestauracjaSymbol", "Symbol"}, {"RestauracjaNumer", "Numer"}});

        const Value net = good.fieldValue("CenaNetto");
        if (net.isNull())
            return refuse(line, QStringLiteral("Brak CENY NETTO towaru"));
        const Value reference = good.fieldValue("CenaReferencyjna");
        line.setFieldValue("CenaNetto", net);
        line.setFieldValue("CenaReferencyjna", reference);
        line.setFieldValue("JakaCenaRef", priceComparisonCode(net, reference));

        const Value vatMark = good.fieldValue("VatTyp");
        if (vatMark.isNull())
            return refuse(line, QStringLiteral("Brak Stawki Vat"));
        copyFields(line, good, {{"VatTyp", "VatTyp"}, {"CenaBrutto", "CenaBrutto"}});
        copyFields(line, supplier,
                   {{"NumerDostawcy", "Numer"}, {"SymbolDostawcy", "Symbol"}, {"Dostawca", "Nazwa"}});
        // EditRabatProcent is hidden and holds 0, so this writes the number read from that text.
        line.setFieldValue("UpustProc", tz::os::readNumber(EditRabatProcent->text()));

        const double quantity = tz::os::readNumber(EditIlosc->text());
        // The default text 0 reads as zero, so a quantity that was never typed is refused here.
        if (quantity == 0)
            return refuse(line, QStringLiteral("Podano zerowa ilośc towaru - wprowadź poprawną"));
        line.setFieldValue("Ilosc", quantity);
        if (good.fieldValue("JednostkaMiary").isNull())
            return refuse(line, QStringLiteral("Brak Jednostki Miary - wprowadź"));
        copyFields(line, good, {{"JednostkaMiary", "JednostkaMiary"}});

        writeValues(line, vatMark);
        const bool invoice = CheckBoxBylaFaktura->isChecked();
        line.setFieldValue("CzyBylaFaktura", invoice);
        // The invoice state is stored twice: as a boolean, and as the text Tak or Nie.
        line.setFieldValue("Par9", invoice ? QStringLiteral("Tak") : QStringLiteral("Nie"));
        postAndFlush(line);
    } catch (...) {
        line.cancel();
        throw;
    }

    // Reached only after posting; each refusal returns earlier and leaves the typed quantity in
    // place.
    EditIlosc->setText(QStringLiteral("0"));
    EditWartoscBrutto->setText(QStringLiteral("0"));
    if (CheckBoxSumowaniePrzypisanychTowarow->isChecked())
        SumujPrzypisaneTowary();
}
