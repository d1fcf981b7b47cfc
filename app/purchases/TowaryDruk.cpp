// The review window's print actions: the supplier-value report and the two purchase reports.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/CzcionkaRaportu.h"
#include "app/purchases/OpisOkresu.h"
#include "app/purchases/TowaryTalz.h"
#include "app/reports/WartoscKupionychTowarow_Druk.h"
#include "app/reports/ZakupioneTowaryDruk1Talz.h"
#include "app/reports/ZakupioneTowaryDrukTalz.h"
#include "app/shell/MeniTalz.h"
#include "app/shell/UstawZmiennaTmp.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/os/CurrentFolder.h"
#include "platform/report/Items.h"

using tz::report::Label;
using tz::report::Report;

namespace {

// A kind outside the period list leaves the caption of the previous print.
void wpiszOkres(const TTowary& okno, Report& raport) {
    const std::optional<QString> opis =
        OpisOkresu({okno.RodzajOkresu(), okno.Calendar1->date(), okno.ComboBoxMiesiace->text(),
                    okno.DateTimePickerDataPocz->date(), okno.DateTimePickerDataKon->date()});
    if (opis)
        raport.item<Label>(QStringLiteral("QRLabelOkres")).setCaption(*opis);
}

void ustawCzcionke(const TTowary& okno, Report& raport) {
    UstawCzcionkeRaportu(okno.RadioGroupCzcionka->itemIndex(), raport.band(QStringLiteral("QRBand2")).font());
}

void ustawTmp() {
    UstawZmiennaTmp(tz::os::currentHostFolder());
}

void odlaczTowary() {
    tz::db::Table& towary = *ModulDanych1->TableTowary;
    towary.setMasterSource(nullptr);
    towary.setMasterFields(QString());
    towary.setIndexName(QString());
}

// The first restaurant marked exactly "TAK" prints in the header; without one, nothing follows
// "Restauracja:".
void wpiszRestauracje(Report& raport) {
    tz::db::Table& restauracje = *ModulDanych1->TableWlasciciel;
    Label& symbol = raport.item<Label>(QStringLiteral("QRLabelRestauracjaSymbol"));
    const bool jest =
        restauracje.locate(QStringLiteral("AktywnyString"), tz::db::Value(QStringLiteral("TAK")));
    if (jest)
        symbol.setCaption(restauracje.fieldByName("Symbol").asString());
    symbol.setEnabled(jest);
}

} // namespace

// The supplier link is set afresh for every supplier: with the supplier controls suspended the
// purchase table does not follow the supplier cursor by itself.
void TTowary::PrzeliczSumyDostawcow() {
    tz::db::Table& dostawcy = *ModulDanych1->TableDostawcy;
    dostawcy.first();
    tz::db::ControlsSuspended wstrzymane(dostawcy);
    while (!dostawcy.eof()) {
        odlaczTowary();
        linkPurchasesToSupplier();
        sumAndStoreCurrentSupplier();
        dostawcy.next();
    }
}

// The print flag and the supplier filter hold only while the preview is open, however it ends:
// left set, they would hide suppliers in every other window.
void TTowary::BitBtnDrukujClick(QObject*) {
    PrzeliczSumyDostawcow();
    tz::db::Table& dostawcy = *ModulDanych1->TableDostawcy;
    const auto poWydruku = [&] {
        dostawcy.setFiltered(false);
        TylkoDostawcyZZakupami = 0;
        linkPurchasesToSupplier();
    };
    try {
        TylkoDostawcyZZakupami = 1;
        ustawTmp();
        dostawcy.setFiltered(true);
        Report& raport = *WartoscKupionychTowarowDruk->QuickRep1;
        wpiszOkres(*this, raport);
        raport.preview(this);
    } catch (...) {
        poWydruku();
        throw;
    }
    poWydruku();
}

void TTowary::BitBtnDrukuj2Click(QObject*) {
    ustawTmp();
    Report& raport = *ZakupioneTowaryDruk->QuickRep1;
    const bool jedenDostawca = RadioGroupDlaDostawcow->itemIndex() != 1;
    raport.item(QStringLiteral("QRLabelDostawcaInd")).setEnabled(jedenDostawca);
    raport.item(QStringLiteral("QRDBTextDostawcaInd")).setEnabled(jedenDostawca);
    wpiszRestauracje(raport);
    wpiszOkres(*this, raport);
    ustawCzcionke(*this, raport);
    raport.preview(this);
}

void TTowary::BitBtnDrukuj1Click(QObject*) {
    ustawTmp();
    Report& raport = *ZakupioneTowaryDruk1->QuickRep1;
    ustawCzcionke(*this, raport);
    raport.preview(this);
}

void TTowary::bindSideTableAndPrint() {
    TworzTablice->onClick.bind(this, &TTowary::TworzTabliceClick);
    Kopiuj->onClick.bind(this, &TTowary::KopiujClick);
    BitBtnDrukuj->onClick.bind(this, &TTowary::BitBtnDrukujClick);
    BitBtnDrukuj1->onClick.bind(this, &TTowary::BitBtnDrukuj1Click);
    BitBtnDrukuj2->onClick.bind(this, &TTowary::BitBtnDrukuj2Click);
}
