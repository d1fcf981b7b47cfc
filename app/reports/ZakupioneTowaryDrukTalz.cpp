#include "app/reports/ZakupioneTowaryDrukTalz.h"

TZakupioneTowaryDruk* ZakupioneTowaryDruk = nullptr;

TZakupioneTowaryDruk::TZakupioneTowaryDruk(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("ZakupioneTowaryDruk"));
}
