/*
 * Builds a bare variant of the purchase lines report over the purchases table. The page header
 * holds only an underline rule. addPurchaseLineColumns adds the fourteen column titles and detail
 * fields from kLayout. The same helper and layout type drive the titled variant.
 */
#include "app/reports/ZakupioneTowaryDruk1Talz.h"

#include "app/data/Modul_Danych1.h"
#include "app/reports/PurchaseLineColumns.h"
#include "platform/report/Items.h"

using namespace tz::report;

TZakupioneTowaryDruk1* ZakupioneTowaryDruk1 = nullptr;

namespace {

constexpr auto L = Alignment::Left;
constexpr auto C = Alignment::Centre;
constexpr auto R = Alignment::Right;

// title x, width, alignment, transparent; detail x, width, alignment, transparent
const PurchaseLineLayout kLayout{
    5.3,
    std::nullopt,
    {{
        {0.0, 24.6, L, false, 0.0, 24.6, C, false},
        {25.1, 0, L, true, 25.1, 6.9, R, false},
        {32.5, 10.8, L, true, 32.5, 10.8, R, false},
        {43.7, 7.7, L, true, 43.7, 7.4, R, false},
        {51.6, 11.9, L, true, 51.6, 11.9, R, false},
        {63.8, 12.4, L, true, 63.8, 12.4, R, false},
        {76.5, 6.1, L, true, 76.5, 6.1, R, false},
        {82.8, 12.4, L, true, 82.8, 12.4, R, false},
        {95.5, 13.0, L, true, 95.5, 12.7, R, false},
        {108.7, 12.7, L, true, 108.7, 12.7, R, false},
        {121.7, 14.0, L, true, 121.7, 14.0, C, false},
        {136.3, 7.7, C, true, 136.3, 7.7, C, false},
        {144.2, 15.9, C, true, 144.2, 15.9, C, false},
        {160.3, 29.1, C, true, 160.3, 28.6, R, false},
    }},
    55.0,
};

} // namespace

TZakupioneTowaryDruk1::TZakupioneTowaryDruk1(QWidget* owner)
    : tz::forms::Form(owner), QuickRep1(std::make_unique<Report>()) {
    setWindowTitle(QStringLiteral("ZakupioneTowaryDruk1"));
    QuickRep1->setTable(*ModulDanych1->TableTowary);

    Band& header = QuickRep1->setPageHeader("QRBand1", 10.8, {"Times New Roman", 9});
    header.add<Label>("QRLabelLinia1", QString(119, u'_'), Geometry{0.0, 0.8, 189.2}).setTransparent(true);
    addPurchaseLineColumns(*QuickRep1, header, kLayout);
}
