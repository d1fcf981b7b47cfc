#include "app/reports/TowaryPodstawoweWgGrup_Druk.h"

#include "app/data/Modul_Danych1.h"
#include "platform/report/Items.h"

using namespace tz::report;

TTowaryPodstawoweWgGrupDruk* TowaryPodstawoweWgGrupDruk = nullptr;

namespace {

const ReportFont kTimes8{"Times New Roman", 8};

// One column of the ruled list: its title in the page header and its field in the detail row. A title
// width of 0 sizes the title to its text.
struct Column {
    const char* titleItem;
    const char* title;
    double titleWidth;
    const char* detailItem;
    const char* field; // none: the detail number
    double x;
    double width;
    Alignment alignment;
};

// The last column draws no right line.
const Column kColumns[] = {
    {"QRLabelLP", "LP", 9.8, "QRSysData1", nullptr, 1.1, 9.8, Alignment::Right},
    {"QRLabelNrTow", "NR TOW.", 14.3, "QRDBNrTowaruPodstawowego", "NrKol", 12.7, 14.3, Alignment::Right},
    {"QRLabelNazwaTowaru", "NAZWA TOWARU PODSTAWOWEGO", 79.4, "QRDBSymbol", "Symbol", 29.6, 79.4,
     Alignment::Left},
    {"QRLabelNrGrupy", "NR GRUPY", 0, "QRDBNumerGrupy", "NumerGrupy", 111.1, 15.9, Alignment::Right},
    {"QRLabelNazwaGrupy", "NAZWA GRUPY", 57.4, "QRDBText1", "Grupa", 129.1, 57.4, Alignment::Left},
};

constexpr double kTitleTop = 7.4;
constexpr double kDetailTop = 0.5;

} // namespace

TTowaryPodstawoweWgGrupDruk::TTowaryPodstawoweWgGrupDruk(QWidget* owner)
    : tz::forms::Form(owner), QuickRep1(std::make_unique<Report>()) {
    setWindowTitle(QStringLiteral("TowaryPodstawoweWgGrupDruk"));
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
    for (const Column& column : kColumns) {
        const bool ruled = &column != &std::end(kColumns)[-1];
        header.add<Label>(column.titleItem, column.title, Geometry{column.x, kTitleTop, column.titleWidth})
            .setTransparent(true)
            .setRightLine(ruled);
        const Geometry box{column.x, kDetailTop, column.width};
        Item& item = column.field
                         ? static_cast<Item&>(detail.add<DataField>(column.detailItem, column.field, box))
                         : detail.add<SystemField>(column.detailItem, SystemData::DetailNumber, "", box);
        item.setAlignment(column.alignment).setTransparent(true).setRightLine(ruled);
    }
}
