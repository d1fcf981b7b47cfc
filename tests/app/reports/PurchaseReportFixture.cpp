/*
 * Fills the supplier and purchase tables for the purchase report tests. SetUp opens both tables
 * after the program fixture has started. addSupplier leaves the new supplier current, and
 * addPurchase ties each line to whichever supplier is current, so suppliers must be added before
 * their lines.
 */
#include "PurchaseReportFixture.h"

#include "app/data/Modul_Danych1.h"

void PurchaseReportFixture::SetUp() {
    ProgramFixture::SetUp();
    ModulDanych1->TableDostawcy->open();
    ModulDanych1->TableTowary->open();
}

// A totals argument left out writes empty values into the three sum fields.
void PurchaseReportFixture::addSupplier(const QString& symbol, const SupplierTotals& totals) {
    tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
    suppliers.append();
    suppliers.setFieldValue("Symbol", symbol);
    // The full name is "Firma " plus the symbol.
    suppliers.setFieldValue("Nazwa", "Firma " + symbol);
    suppliers.setFieldValue("WartoscNettoSuma", totals.net);
    suppliers.setFieldValue("WartoscVatSuma", totals.vat);
    suppliers.setFieldValue("WartoscBruttoSuma", totals.gross);
    suppliers.post();
}

void PurchaseReportFixture::addPurchase(const PurchaseLine& line) {
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    purchases.append();
    // The line takes the current supplier's Numer, which is what links it to that supplier.
    purchases.setFieldValue("NumerDostawcy", ModulDanych1->TableDostawcy->fieldValue("Numer"));
    // Every printed field is written, including empty ones, so fields that are left out are stored
    // empty.
    const std::pair<const char*, const tz::db::Value&> fields[] = {
        {"Dostawca", line.dostawca},
        {"Ilosc", line.ilosc},
        {"JednostkaMiary", line.jednostkaMiary},
        {"CzyBylaFaktura", line.czyBylaFaktura},
        {"CenaNetto", line.cenaNetto},
        {"WartoscNetto", line.wartoscNetto},
        {"VatTyp", line.vatTyp},
        {"CenaBrutto", line.cenaBrutto},
        {"WartoscBrutto", line.wartoscBrutto},
        {"CenaReferencyjna", line.cenaReferencyjna},
        {"Grupa", line.grupa},
        {"JakaCenaRef", line.jakaCenaRef},
        {"DataZakupuString", line.dataZakupuString},
        {"Symbol", line.symbol},
    };
    for (const auto& [name, value] : fields)
        purchases.setFieldValue(name, value);
    purchases.post();
}
