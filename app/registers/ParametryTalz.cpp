#include "app/registers/ParametryTalz.h"

TParametry* Parametry = nullptr;

TParametry::TParametry(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("PARAMETRY"));
}
