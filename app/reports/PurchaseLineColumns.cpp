/*
 * Builds the part shared by both purchase-line report layouts from one fixed column table and a
 * layout that places each column. The caller supplies the header band, and this code adds the
 * titles to it. It then creates the detail band with one field per column and the summary band
 * with the net and gross sums. Column i of kColumns takes its placement from layout.columns[i], so
 * both must list the columns in the same order.
 */
#include "app/reports/PurchaseLineColumns.h"

#include "platform/report/Items.h"

using namespace tz::report;

namespace {

const ReportFont kTitleFont{"Times New Roman", 9, true};
// The unit and the price comparison code keep these when the detail band's font changes.
const ReportFont kUnitFont{"Small Fonts", 6};
const ReportFont kCodeFont{"Arial", 10, true};

// Holds what is the same for a column in both layouts; where it stands comes from
// PurchaseColumnPlacement.
struct PurchaseColumn {
    const char* titleItem;
    const char* title;
    const char* detailItem;
    const char* field;
    bool money;                     // prints with the mask "0.00"
    const ReportFont* font = nullptr; // none: the band's font
};

// Sized by kPurchaseLineColumns, so a new column has to be added both here and in every layout's
// columns array.
const PurchaseColumn kColumns[kPurchaseLineColumns] = {
    {"QRLabelDostawca", "Dostawca", "QRDBTextDostawca", "Dostawca", false},
    {"QRLabelIlosc", "Ilość", "QRDBTextIlosc", "Ilosc", true},
    {"QRLabelJednostkaMiary", "J.m.", "QRDBTextJednostkaMiary", "JednostkaMiary", false, &kUnitFont},
    {"QRLabelFaktura", "Fakt.", "QRDBTextFaktura", "CzyBylaFaktura", false},
    {"QRLabelCenaNetto", "C. Netto", "QRDBTextCenaNetto", "CenaNetto", true},
    {"QRLabelWartoscNetto", "W.Netto", "QRDBText1WartoscNetto", "WartoscNetto", true},
    {"QRLabelVat", "Vat", "QRDBTextVat", "VatTyp", false},
    {"QRLabelCenaBrutto", "C.Brutto", "QRDBTextCenaBrutto", "CenaBrutto", true},
    {"QRLabelWartoscBrutto", "W.Brutto", "QRDBTextWartoscBrutto", "WartoscBrutto", true},
    {"QRLabelCenaReferencyjna", "C.Refer.", "QRDBTextCenaReferencyjna", "CenaReferencyjna", true},
    {"QRLabelGrupa", "Gr.Tow.", "QRDBTextGrupa", "Grupa", false},
    {"QRLabelInformacja", "Inf.", "QRDBTextInformacja", "JakaCenaRef", false, &kCodeFont},
    {"QRLabelData", "Data", "QRDBTextData", "DataZakupuString", false},
    {"QRLabelNazwaTowaruSkrocona", "Nazwa towaru", "QRDBTextSkroconaNazwaTowaru", "Symbol", false},
};

const QString kMoneyMask = QStringLiteral("0.00");
// Keeps the 4.5 mm box of the price comparison code inside the 4.8 mm row.
constexpr double kRowTop = 0.3;

void addTitle(Band& header, const char* item, const char* title, const PurchaseColumnPlacement& place,
              double top, bool ruled) {
    header.add<Label>(item, title, Geometry{place.titleX, top, place.titleWidth})
        .setAlignment(place.titleAlignment)
        .setFont(kTitleFont)
        .setTransparent(place.titleTransparent)
        .setRightLine(ruled);
}

// Fields are created with an empty Geometry and get their real box here, always at kRowTop.
Item& placeDetail(Item& item, const PurchaseColumnPlacement& place, bool ruled) {
    item.setGeometry({place.detailX, kRowTop, place.detailWidth, place.detailHeight});
    return item.setAlignment(place.detailAlignment)
        .setTransparent(place.detailTransparent)
        .setRightLine(ruled);
}

} // namespace

void addPurchaseLineColumns(Report& report, Band& header, const PurchaseLineLayout& layout) {
    Band& detail = report.setDetail("QRBand2", 4.8, {"Times New Roman", 8});
    // A layout without rowNumber prints no Lp column; when present, that column is always ruled on
    // the right.
    if (const auto& place = layout.rowNumber) {
        addTitle(header, "QRLabelLP", "Lp", *place, layout.titleTop, true);
        placeDetail(detail.add<SystemField>("QRSysData3", SystemData::DetailNumber, "", Geometry{}), *place,
                    true);
    }
    for (int i = 0; i < kPurchaseLineColumns; ++i) {
        const PurchaseColumn& column = kColumns[i];
        const PurchaseColumnPlacement& place = layout.columns[i];
        // With 14 columns only i = 13, the shortened goods name, draws no right line.
        const bool ruled = i + 1 < kPurchaseLineColumns;
        addTitle(header, column.titleItem, column.title, place, layout.titleTop, ruled);
        auto& field = detail.add<DataField>(column.detailItem, column.field, Geometry{});
        placeDetail(field, place, ruled);
        if (column.money)
            field.setMask(kMoneyMask);
        // A column without its own font keeps the detail band's 8-point Times New Roman.
        if (column.font)
            field.setFont(*column.font);
    }

    Band& summary = report.setSummary("QRBand3", 5.3, {"Times New Roman", 8, true});
    // The net sum's x comes from the layout, while the gross sum stays at 85.7 in both layouts.
    summary
        .add<SumField>("QRExprWartoscNetto", "WartoscNetto", kMoneyMask,
                       Geometry{layout.netSumX, kRowTop, 21.2})
        .setAlignment(Alignment::Right)
        .setTransparent(true);
    summary.add<SumField>("QRExprWartoscBrutto", "WartoscBrutto", kMoneyMask, Geometry{85.7, kRowTop, 22.5})
        .setAlignment(Alignment::Right)
        .setTransparent(true);
}
