#include "app/reports/Dostawcy_Druk.h"

#include "app/data/Modul_Danych1.h"

TDostawcyDruk* DostawcyDruk = nullptr;

TDostawcyDruk::TDostawcyDruk(QWidget* owner)
    : tz::forms::Form(owner), QuickRep1(std::make_unique<tz::report::Report>()) {
    setWindowTitle(QStringLiteral("DostawcyDruk"));
    QuickRep1->setTable(*ModulDanych1->TableDostawcy);
}
