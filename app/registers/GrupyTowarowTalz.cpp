#include "app/registers/GrupyTowarowTalz.h"

TGrupyTowarow* GrupyTowarow = nullptr;

TGrupyTowarow::TGrupyTowarow(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("GRUPY TOWARÓW"));
}
