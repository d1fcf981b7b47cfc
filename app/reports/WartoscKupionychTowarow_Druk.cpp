/*
 * Builds the layout of a per-supplier purchase value report over the suppliers table, with a page
 * header, detail rows and a summary band. The row number column is added by hand. Then
 * addListColumns places the four columns of kColumns in header and detail and calls the callback
 * with a column's title and field. For columns that name a sum item, the callback also sets the
 * money mask on the detail field and adds a matching total to the summary band at the same x and
 * width, so totals line up under their column.
 */
#include "app/reports/WartoscKupionychTowarow_Druk.h"

#include "app/data/Modul_Danych1.h"
#include "app/reports/ListColumn.h"
#include "platform/report/Items.h"

using namespace tz::report;

TWartoscKupionychTowarowDruk* WartoscKupionychTowarowDruk = nullptr;

namespace {

// Sums and their fields print with the mask "0.00".
// The row number column comes first and is built apart; the last column draws no right line.
const ListColumn kColumns[] = {
    {"QRLabelDostawca", "Dostawca", "QRDBTextDostawca", "Symbol", 14.6, 76.7, Alignment::Left, true, nullptr},
    {"QRLabelWartoscNetto", "Wartość Netto", "QRDBTextWartoscNetto", "WartoscNettoSuma", 92.6, 26.5,
     Alignment::Right, true, "QRExprSumaWartoscNetto"},
    {"QRLabelWartoscVat", "Wartość VAT", "QRDBTextWartoscVat", "WartoscVatSuma", 120.4, 27.8,
     Alignment::Right, false, "QRExprSumaWartoscVat"},
    {"QRLabelWartoscBrutto", "Wartość Brutto", "QRDBText1", "WartoscBruttoSuma", 150.8, 34.4,
     Alignment::Right, false, "QRExprWartoscBruttoSuma"},
};

const QString kMoneyMask = QStringLiteral("0.00");
const ReportFont kTimes9Bold{"Times New Roman", 9, true};
constexpr double kTitleTop = 17.2;
// The row top 0.3 is shared by detail fields and summary totals, so both bands place text at the
// same height.
constexpr double kRowTop = 0.3;

} // namespace

TWartoscKupionychTowarowDruk::TWartoscKupionychTowarowDruk(QWidget* owner)
    : tz::forms::Form(owner), QuickRep1(std::make_unique<Report>()) {
    setWindowTitle(QStringLiteral("WARTOŚĆ KUPIONYCH TOWARÓW U POSZCZEGÓLNYCH DOSTAWCÓW"));
    QuickRep1->setTable(*ModulDanych1->TableDostawcy);

    Band& header = QuickRep1->setPageHeader("QRBand1", 22.2, {"Times New Roman", 10});
    header.add<Label>("QRLabelTytul", "Zakupy u dostawców za okres", Geometry{63.5, 1.9})
        .setFont(kTimes9Bold);
    header.add<SystemField>("QRSysData1", SystemData::Date, "Data :  ", Geometry{141.8, 2.1});
    header.add<Label>("QRLabelOkres", "QRLabelOkres", Geometry{63.5, 6.3});
    header.add<SystemField>("QRSysData2", SystemData::PageNumber, "Strona :", Geometry{141.8, 8.5})
        .setTransparent(true);
    header.add<Label>("QRLabelLinia1", QString(102, u'_'), Geometry{0.0, 12.7, 189.2}).setTransparent(true);

    Band& detail = QuickRep1->setDetail("QRBand3", 4.8, {"Times New Roman", 9});
    Band& summary = QuickRep1->setSummary("QRBand2", 5.6, kTimes9Bold);
    header.add<Label>("QRLabelLP", "Lp", Geometry{7.7, kTitleTop}).setFont(kTimes9Bold).setRightLine(true);
    // Prints the running row number; at x 1.6 and width 9.3 it ends at 10.9, left of the supplier
    // column at 14.6.
    detail.add<SystemField>("QRSysData3", SystemData::DetailNumber, "", Geometry{1.6, kRowTop, 9.3})
        .setAlignment(Alignment::Right)
        .setTransparent(true)
        .setRightLine(true);
    addListColumns(header, kTitleTop, detail, kRowTop, kColumns,
                   [&](const ListColumn& column, Label& title, Item& field) {
                       title.setAlignment(column.alignment).setFont(kTimes9Bold);
                       field.setAlignment(column.alignment).setTransparent(column.detailTransparent);
                       // The supplier column has no sum item and returns here; the three value
                       // columns go on, e.g. net value gets a total at x 92.6, width 26.5, top
                       // 0.3, masked "0.00".
                       if (!column.sumItem)
                           return;
                       QuickRep1->item<DataField>(column.detailItem).setMask(kMoneyMask);
                       summary
                           .add<SumField>(column.sumItem, column.field, kMoneyMask,
                                          Geometry{column.x, kRowTop, column.width})
                           .setAlignment(Alignment::Right);
                   });
}
