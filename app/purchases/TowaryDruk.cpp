// The review window's print actions: the supplier-value report and the two purchase reports.
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodCaption.h"
#include "app/purchases/ReportFontChoice.h"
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
void writePeriod(const TTowary& review, Report& report) {
    const std::optional<QString> caption =
        periodCaption({review.RodzajOkresu(), review.Calendar1->date(), review.ComboBoxMiesiace->text(),
                       review.DateTimePickerDataPocz->date(), review.DateTimePickerDataKon->date()});
    if (caption)
        report.item<Label>(QStringLiteral("QRLabelOkres")).setCaption(*caption);
}

void setDetailFont(const TTowary& review, Report& report) {
    setReportFont(review.RadioGroupCzcionka->itemIndex(), report.band(QStringLiteral("QRBand2")).font());
}

void pointTmpAtCurrentFolder() {
    UstawZmiennaTmp(tz::os::currentHostFolder());
}

void unlinkPurchases() {
    tz::db::Table& purchaseTable = *ModulDanych1->TableTowary;
    purchaseTable.setMasterSource(nullptr);
    purchaseTable.setMasterFields(QString());
    purchaseTable.setIndexName(QString());
}

// The first restaurant marked exactly "TAK" prints in the header; without one, nothing follows
// "Restauracja:".
void writeRestaurant(Report& report) {
    tz::db::Table& ownerTable = *ModulDanych1->TableWlasciciel;
    Label& symbol = report.item<Label>(QStringLiteral("QRLabelRestauracjaSymbol"));
    const bool found =
        ownerTable.locate(QStringLiteral("AktywnyString"), tz::db::Value(QStringLiteral("TAK")));
    if (found)
        symbol.setCaption(ownerTable.fieldByName("Symbol").asString());
    symbol.setEnabled(found);
}

} // namespace

// The supplier link is set afresh for every supplier: with the supplier controls suspended the
// purchase table does not follow the supplier cursor by itself.
void TTowary::PrzeliczSumyDostawcow() {
    tz::db::Table& supplierTable = *ModulDanych1->TableDostawcy;
    supplierTable.first();
    tz::db::ControlsSuspended suspended(supplierTable);
    while (!supplierTable.eof()) {
        unlinkPurchases();
        linkPurchasesToSupplier();
        sumAndStoreCurrentSupplier();
        supplierTable.next();
    }
}

// The print flag and the supplier filter hold only while the preview is open, however it ends:
// left set, they would hide suppliers in every other window.
void TTowary::BitBtnDrukujClick(QObject*) {
    PrzeliczSumyDostawcow();
    tz::db::Table& supplierTable = *ModulDanych1->TableDostawcy;
    const auto afterPrint = [&] {
        supplierTable.setFiltered(false);
        TylkoDostawcyZZakupami = 0;
        linkPurchasesToSupplier();
    };
    try {
        TylkoDostawcyZZakupami = 1;
        pointTmpAtCurrentFolder();
        supplierTable.setFiltered(true);
        Report& report = *WartoscKupionychTowarowDruk->QuickRep1;
        writePeriod(*this, report);
        report.preview(this);
    } catch (...) {
        afterPrint();
        throw;
    }
    afterPrint();
}

void TTowary::BitBtnDrukuj2Click(QObject*) {
    pointTmpAtCurrentFolder();
    Report& report = *ZakupioneTowaryDruk->QuickRep1;
    const bool oneSupplier = RadioGroupDlaDostawcow->itemIndex() != 1;
    report.item(QStringLiteral("QRLabelDostawcaInd")).setEnabled(oneSupplier);
    report.item(QStringLiteral("QRDBTextDostawcaInd")).setEnabled(oneSupplier);
    writeRestaurant(report);
    writePeriod(*this, report);
    setDetailFont(*this, report);
    report.preview(this);
}

void TTowary::BitBtnDrukuj1Click(QObject*) {
    pointTmpAtCurrentFolder();
    Report& report = *ZakupioneTowaryDruk1->QuickRep1;
    setDetailFont(*this, report);
    report.preview(this);
}

void TTowary::bindSideTableAndPrint() {
    TworzTablice->onClick.bind(this, &TTowary::TworzTabliceClick);
    Kopiuj->onClick.bind(this, &TTowary::KopiujClick);
    BitBtnDrukuj->onClick.bind(this, &TTowary::BitBtnDrukujClick);
    BitBtnDrukuj1->onClick.bind(this, &TTowary::BitBtnDrukuj1Click);
    BitBtnDrukuj2->onClick.bind(this, &TTowary::BitBtnDrukuj2Click);
}
