/*
 * Builds the supplier list report once, in the constructor: a page header with the heading, date,
 * page number and an underscore rule, then one detail row per TableDostawcy record. The row holds
 * a right-aligned row number and four ruled columns. The Lp title and the row number are added by
 * hand. The other titles and fields come from addListColumns, whose callback makes each title
 * bold.
 */
#include "app/reports/Dostawcy_Druk.h"

#include "app/data/Modul_Danych1.h"
#include "app/reports/ListColumn.h"
#include "platform/report/Items.h"

using namespace tz::report;

TDostawcyDruk* DostawcyDruk = nullptr;

namespace {

const ReportFont kTimes9{"Times New Roman", 9};
const ReportFont kTimes9Bold{"Times New Roman", 9, true};
const ReportFont kArial8{"Arial", 8};

// The row number column comes first and is built apart; the last column draws no right line.
const ListColumn kColumns[] = {
    {"QRLabelSymbolDostawcy", "Symbol dostawcy", "QRDBTextSymbolDostawcy", "Symbol", 10.8, 46.6},
    {"QRLabelAdresDostawcy", "Adres dostawcy", "QRDBText1", "Adres", 58.5, 55.3},
    {"QRLabelEMail", "E-mail", "QRDBText2", "E_mail", 114.6, 36.2},
    {"QRLabelTelefon", "Telefon", "QRDBText3", "Telefon", 152.7, 36.2},
};

// Tops are measured within their band: titles sit at 16.9 in the 22.2 header, below the rule at
// 11.9, and fields sit at 2.1 in the 7.1 detail row.
constexpr double kTitleTop = 16.9;
constexpr double kDetailTop = 2.1;

} // namespace

TDostawcyDruk::TDostawcyDruk(QWidget* owner) : tz::forms::Form(owner), QuickRep1(std::make_unique<Report>()) {
    setWindowTitle(QStringLiteral("DostawcyDruk"));
    // The detail band repeats once for each record of this table.
    QuickRep1->setTable(*ModulDanych1->TableDostawcy);

    Band& header = QuickRep1->setPageHeader("QRBand2", 22.2, kTimes9);
    header.add<Label>("QRLabelDostawcyFirmy", "Dostawcy Firmy", Geometry{68.3, 2.1})
        .setFont({"Times New Roman", 14, true});
    header.add<SystemField>("QRSysData1", SystemData::Date, "Data: ", Geometry{135.7, 2.4}).setFont(kArial8);
    header.add<SystemField>("QRSysData2", SystemData::PageNumber, "Strona: ", Geometry{135.7, 6.3})
        .setFont(kArial8);
    // A run of 119 underscores, printed as a transparent label, forms the rule under the heading.
    header.add<Label>("QRLabelLinia1", QString(119, u'_'), Geometry{0.3, 11.9, 189.2}).setTransparent(true);

    Band& detail = QuickRep1->setDetail("QRBand3", 7.1, kTimes9);
    // This title goes into the header although it follows the detail band's creation, and it
    // stands at 16.4 rather than kTitleTop.
    header.add<Label>("QRLabelLP", "Lp", Geometry{0.3, 16.4, 9.5})
        .setAlignment(Alignment::Centre)
        .setFont({"Times New Roman", 10, true})
        .setRightLine(true);
    detail.add<SystemField>("QRSysData3", SystemData::DetailNumber, "", Geometry{0.3, kDetailTop, 9.5})
        .setAlignment(Alignment::Right)
        .setFont(kTimes9)
        .setRightLine(true);
    addListColumns(header, kTitleTop, detail, kDetailTop, kColumns,
                   [](const ListColumn&, Label& title, Item&) { title.setFont(kTimes9Bold); });
}
