#include "app/registers/TowaryPodstawoweTalz.h"

#include "app/data/Modul_Danych1.h"
#include "app/shell/CzyTylkoCyfry.h"

TTowaryPodstawowe* TowaryPodstawowe = nullptr;

TTowaryPodstawowe::TTowaryPodstawowe(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("TOWARY PODSTAWOWE - WPROWADZANIE, PRZEGLĄD  I MODYFIKACJA"));
}

namespace {

// The rate of a VAT mark: its digits as a percentage, 0 for marks such as "zw"; rounded to the grosz.
double vatRate(const tz::db::Value& mark) {
    if (mark.isNull())
        return 0;
    const QString text = mark.toString();
    bool digits = false;
    CzyTylkoCyfry(text, digits);
    double rate = digits ? static_cast<double>(static_cast<long double>(text.toDouble()) * 0.01L) : 0.0;
    ZaokraglijDoGroszy(rate);
    return rate;
}

} // namespace

void PrzeliczCeneBrutto() {
    tz::db::Table& goods = *ModulDanych1->TableTowaryPodstawowe;
    const double rate = vatRate(goods.fieldValue("VatTyp"));
    const tz::db::Value net = goods.fieldValue("CenaNetto");
    if (net.isNull())
        return;
    const double factor = 1.0 + rate;
    const double product = static_cast<double>(static_cast<long double>(net.toDouble()) * factor);
    goods.setFieldValue("CenaBrutto", product);
    double gross = goods.fieldByName("CenaBrutto").asFloat();
    ZaokraglijDoGroszy(gross);
    goods.setFieldValue("CenaBrutto", gross);
}
