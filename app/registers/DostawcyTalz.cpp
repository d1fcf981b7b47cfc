#include "app/registers/DostawcyTalz.h"

TDostawcy* Dostawcy = nullptr;

TDostawcy::TDostawcy(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("DOSTAWCY FIRMY"));
}
