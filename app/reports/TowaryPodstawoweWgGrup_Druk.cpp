#include "app/reports/TowaryPodstawoweWgGrup_Druk.h"

TTowaryPodstawoweWgGrupDruk* TowaryPodstawoweWgGrupDruk = nullptr;

TTowaryPodstawoweWgGrupDruk::TTowaryPodstawoweWgGrupDruk(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("TowaryPodstawoweWgGrupDruk"));
}
