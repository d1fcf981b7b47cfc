#include "app/registers/RestauracjeTalz.h"

TRestauracje* Restauracje = nullptr;
bool MoznaZamknacRestauracje = false;

TRestauracje::TRestauracje(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("Restauracje"));
}
