#include "app/reports/WartoscKupionychTowarow_Druk.h"

TWartoscKupionychTowarowDruk* WartoscKupionychTowarowDruk = nullptr;

TWartoscKupionychTowarowDruk::TWartoscKupionychTowarowDruk(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("WARTOŚĆ KUPIONYCH TOWARÓW U POSZCZEGÓLNYCH DOSTAWCÓW"));
}
