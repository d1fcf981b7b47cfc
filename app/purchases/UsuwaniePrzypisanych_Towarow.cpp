#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"

TUsuwaniePrzypisanychTowarow* UsuwaniePrzypisanychTowarow = nullptr;

TUsuwaniePrzypisanychTowarow::TUsuwaniePrzypisanychTowarow(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("USUWANIE PRZYPISANYCH TOWARÓW ZA LATA POPRZEDNIE"));
}
