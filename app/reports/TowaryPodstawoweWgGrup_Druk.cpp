/*
 * Builds the layout of a printed list of basic goods with their groups, read from the basic goods
 * table. The page header holds page number, title, date and a dashed rule, and the detail band
 * prints one row per record. The five columns come from kColumns through addListColumns, which
 * puts titles into the header at kTitleTop and fields into the detail band at kDetailTop. It
 * passes title and field pairs to the callback for final styling.
 */
#include "app/reports/TowaryPodstawoweWgGrup_Druk.h"

#include "app/data/Modul_Danych1.h"
#include "app/reports/ListColumn.h"
#include "platform/report/Items.h"

using namespace tz::report;

TTowaryPodstawoweWgGrupDruk* TowaryPodstawoweWgGrupDruk = nullptr;

namespace {

const ReportFont kTimes8{"Times New Roman", 8};

// The last column draws no right line.
const ListColumn kColumns[] = {
    {"QRLabelLP", "LP", "QRSysData1", nullptr, 1.1, 9.8, Alignment::Right},
    {"QRLabelNrTow", "NR TOW.", "QRDBNrTowaruPodstawowego", "NrKol", 12.7, 14.3, Alignment::Right},
    {"QRLabelNazwaTowaru", "NAZWA TOWARU PODSTAWOWEGO", "QRDBSymbol", "Symbol", 29.6, 79.4, Alignment::Left},
    {.titleItem = "QRLabelNrGrupy",
     .title = "NR GRUPY",
     .detailItem = "QRDBNumerGrupy",
     .field = "NumerGrupy",
     .x = 111.1,
     .width = 15.9,
     .alignment = Alignment::Right,
     .titleSizedToText = true},
    {"QRLabelNazwaGrupy", "NAZWA GRUPY", "QRDBText1", "Grupa", 129.1, 57.4, Alignment::Left},
};

// 7.4 puts the column titles below the dashed rule at 4.0 and inside the 13.5-high header band.
constexpr double kTitleTop = 7.4;
constexpr double kDetailTop = 0.5;

} // namespace

TTowaryPodstawoweWgGrupDruk::TTowaryPodstawoweWgGrupDruk(QWidget* owner)
    : tz::forms::Form(owner), QuickRep1(std::make_unique<Report>()) {
    setWindowTitle(QStringLiteral("TowaryPodstawoweWgGrupDruk"));
    // Dereferences ModulDanych1 and its table, so the data module must already exist when this
    // form is constructed.
    QuickRep1->setTable(*ModulDanych1->TableTowaryPodstawowe);

    Band& header = QuickRep1->setPageHeader("QRBand3", 13.5, {"Times New Roman", 8, true});
    header.add<SystemField>("QRSysData5", SystemData::PageNumber, "Strona: ", Geometry{1.6, 1.1})
        .setFont(kTimes8);
    header.add<Label>("QRLabel1", "TOWARY PODSTAWOWE", Geometry{65.4, 1.1})
        .setFont({"Times New Roman", 9, true})
        .setTransparent(true);
    header.add<SystemField>("QRSysData4", SystemData::Date, "Data: ", Geometry{154.5, 0.8}).setFont(kTimes8);
    header.add<Label>("QRLabelLinia1", QString(180, u'-'), Geometry{0.0, 4.0, 189.4}).setTransparent(true);

    Band& detail = QuickRep1->setDetail("QRBand2", 5.0, kTimes8);
    addListColumns(header, kTitleTop, detail, kDetailTop, kColumns,
                   [](const ListColumn& column, Label& title, Item& field) {
                       title.setTransparent(true);
                       field.setAlignment(column.alignment).setTransparent(true);
                   });
}
