/*
 * Builds the titled variant of the purchase lines report over the purchases table. The header
 * holds title, date, period, page number, restaurant and supplier lines above an underline.
 * addPurchaseLineColumns then adds the fourteen columns and an extra leading placement from
 * kLayout. The period and restaurant labels are created with fixed text. In this constructor the
 * supplier line is the only item bound to a table other than the report's.
 */
#include "app/reports/ZakupioneTowaryDrukTalz.h"

#include "app/data/Modul_Danych1.h"
#include "app/reports/PurchaseLineColumns.h"
#include "platform/report/Items.h"

using namespace tz::report;

TZakupioneTowaryDruk* ZakupioneTowaryDruk = nullptr;

namespace {

constexpr auto L = Alignment::Left;
constexpr auto C = Alignment::Centre;
constexpr auto R = Alignment::Right;

// title x, width, alignment, transparent; detail x, width, alignment, transparent, height
const PurchaseLineLayout kLayout{
    19.1,
    PurchaseColumnPlacement{2.6, 4.0, C, false, 0.5, 6.1, R, false},
    {{
        {7.1, 18.5, L, false, 7.1, 18.5, L, false},
        {25.9, 0, L, false, 25.9, 6.9, R, true},
        {33.3, 10.1, L, false, 33.1, 10.1, C, true, 3.2},
        {43.7, 7.7, L, false, 43.7, 7.4, C, true},
        {51.6, 11.9, L, false, 51.6, 11.9, R, true},
        {63.8, 12.4, L, false, 63.8, 12.4, R, true},
        {76.5, 6.1, L, false, 76.5, 6.1, C, true},
        {82.8, 12.4, L, false, 82.8, 12.4, R, false},
        {95.5, 13.0, L, false, 95.5, 12.7, R, true},
        {108.7, 12.7, L, false, 108.7, 12.7, R, false},
        {121.7, 14.0, L, false, 121.7, 14.0, L, false},
        {136.3, 7.7, C, false, 136.3, 7.7, C, true, 4.5},
        {144.2, 15.9, C, false, 144.2, 15.9, C, false},
        {160.3, 29.1, C, false, 160.3, 28.6, L, false},
    }},
    53.7,
};

} // namespace

TZakupioneTowaryDruk::TZakupioneTowaryDruk(QWidget* owner)
    : tz::forms::Form(owner), QuickRep1(std::make_unique<Report>()) {
    setWindowTitle(QStringLiteral("ZakupioneTowaryDruk"));
    QuickRep1->setTable(*ModulDanych1->TableTowary);

    // The header is 24.1 high against 10.8 in the bare variant, to fit the title block above the
    // rule at 14.3.
    Band& header = QuickRep1->setPageHeader("QRBand1", 24.1, {"Times New Roman", 9});
    header.add<Label>("QRLabelTytul", "Towary kupione  za okres", Geometry{63.5, 1.3})
        .setFont({"Times New Roman", 10, true});
    header.add<SystemField>("QRSysData1", SystemData::Date, "Data:  ", Geometry{152.4, 2.1});
    header.add<Label>("QRLabelOkres", "QRLabelOkres", Geometry{64.0, 5.0})
        .setFont({"Times New Roman", 8})
        .setTransparent(true);
    header.add<SystemField>("QRSysData2", SystemData::PageNumber, "Strona : ", Geometry{152.7, 7.1});
    header.add<Label>("QRLabelRestauracja", "Restauracja:", Geometry{2.1, 8.5});
    header.add<Label>("QRLabelRestauracjaSymbol", "Rest", Geometry{19.3, 8.5, 63.5});
    header.add<Label>("QRLabelDostawcaInd", "Dostawca:", Geometry{2.1, 13.0, 13.8});
    // The supplier that is current in the review window, not a field of the purchase line.
    header.add<DataField>("QRDBTextDostawcaInd", "Symbol", Geometry{17.2, 13.0, 74.1},
                          *ModulDanych1->TableDostawcy);
    header.add<Label>("QRLabelLinia1", QString(119, u'_'), Geometry{0.0, 14.3, 189.2}).setTransparent(true);
    addPurchaseLineColumns(*QuickRep1, header, kLayout);
}
