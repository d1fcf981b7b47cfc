/*
 * Turns a stored VAT mark into a fractional rate rounded to the grosz, treating only an all-digit
 * mark as a percentage.
 */
#include "app/registers/VatRate.h"

#include "app/registers/ZaokraglijDoGroszy.h"
#include "app/shell/CzyTylkoCyfry.h"

double vatRateOfMark(const tz::db::Value& mark) {
    if (mark.isNull())
        return 0;
    const QString text = mark.toString();
    bool digits = false;
    CzyTylkoCyfry(text, digits);
    // The percentage is scaled in extended precision, so "22" becomes 0.22 before rounding.
    double rate = digits ? static_cast<double>(static_cast<long double>(text.toDouble()) * 0.01L) : 0.0;
    ZaokraglijDoGroszy(rate);
    return rate;
}
