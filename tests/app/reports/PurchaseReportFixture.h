#pragma once

#include "platform/db/Value.h"
#include "tests/app/support/ProgramFixture.h"

// The fields of a purchase line that the purchase reports print; those left out stay empty.
struct PurchaseLine {
    tz::db::Value dostawca{};
    tz::db::Value ilosc{};
    tz::db::Value jednostkaMiary{};
    tz::db::Value czyBylaFaktura{};
    tz::db::Value cenaNetto{};
    tz::db::Value wartoscNetto{};
    tz::db::Value vatTyp{};
    tz::db::Value cenaBrutto{};
    tz::db::Value wartoscBrutto{};
    tz::db::Value cenaReferencyjna{};
    tz::db::Value grupa{};
    tz::db::Value jakaCenaRef{};
    tz::db::Value dataZakupuString{};
    tz::db::Value symbol{};
};

struct SupplierTotals {
    tz::db::Value net{};
    tz::db::Value vat{};
    tz::db::Value gross{};
};

// The program with the supplier and purchase tables open, linked as at start-up.
class PurchaseReportFixture : public ProgramFixture {
protected:
    void SetUp() override;

    // Appends a supplier with those stored totals and leaves it the current row.
    void addSupplier(const QString& symbol, const SupplierTotals& totals = {});
    // Appends a purchase line of the current supplier.
    void addPurchase(const PurchaseLine& line);
};
