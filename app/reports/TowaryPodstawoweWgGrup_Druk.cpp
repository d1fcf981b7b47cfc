#include "app/reports/TowaryPodstawoweWgGrup_Druk.h"

#include "app/data/Modul_Danych1.h"

TTowaryPodstawoweWgGrupDruk* TowaryPodstawoweWgGrupDruk = nullptr;

TTowaryPodstawoweWgGrupDruk::TTowaryPodstawoweWgGrupDruk(QWidget* owner)
    : tz::forms::Form(owner), QuickRep1(std::make_unique<tz::report::Report>()) {
    setWindowTitle(QStringLiteral("TowaryPodstawoweWgGrupDruk"));
    QuickRep1->setTable(*ModulDanych1->TableTowaryPodstawowe);
}
