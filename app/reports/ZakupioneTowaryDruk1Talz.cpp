#include "app/reports/ZakupioneTowaryDruk1Talz.h"

TZakupioneTowaryDruk1* ZakupioneTowaryDruk1 = nullptr;

TZakupioneTowaryDruk1::TZakupioneTowaryDruk1(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("ZakupioneTowaryDruk1"));
}
