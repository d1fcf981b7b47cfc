#include "app/reports/Dostawcy_Druk.h"

TDostawcyDruk* DostawcyDruk = nullptr;

TDostawcyDruk::TDostawcyDruk(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("DostawcyDruk"));
}
