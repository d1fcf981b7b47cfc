/*
 * Checks priceTextColor, which picks a price's text colour from the net price, the reference price
 * and whether the cell is highlighted. It is tested first from a table of cases and then through
 * the goods grid's cell drawing. In the cases, equal prices or two empty ones give black. A net
 * price below the reference, or an empty net price next to a reference, gives green. A net price
 * above the reference, or one with no reference, gives red, and every highlighted case gives
 * white.
 */
#include "app/registers/PriceColor.h"

#include "app/data/Modul_Danych1.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "tests/app/support/ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

using tz::db::Value;

const QColor black(0, 0, 0), red(255, 0, 0), green(0, 128, 0), white(255, 255, 255);

TEST(PriceColor, ComparesTheNetPriceWithTheReferencePrice) {
    const struct {
        Value net, reference;
        bool highlighted;
        QColor expected;
    } cases[] = {
        {2.50, 2.5, false, black},        {Value(), 3.0, false, green}, {3.0, Value(), false, red},
        {Value(), Value(), false, black}, {2.0, 2.01, false, green},    {2.01, 2.0, false, red},
        {3.0, Value(), true, white},      {Value(), 3.0, true, white},  {2.5, 2.5, true, white},
    };
    for (const auto& c : cases)
        EXPECT_EQ(priceTextColor(c.net, c.reference, c.highlighted), c.expected)
            << c.net.isNull() << " " << c.reference.isNull() << " " << c.highlighted;
}

class GoodsGridColour : public ProgramFixture {};

// The colour comes from the row being drawn, not from the row the cursor stands on.
TEST_F(GoodsGridColour, TheGoodsGridPaintsEachRowByItsOwnPrices) {
    tz::db::Table& goods = *ModulDanych1->TableTowaryPodstawowe;
    // The goods table is detached from its master source before it is opened; the goods appended
    // below set no group.
    goods.setMasterSource(nullptr);
    goods.open();
    for (const auto& [net, reference] : {std::pair<Value, Value>{2.5, 2.5}, {4.0, 3.0}, {Value(), 3.0}}) {
        goods.append();
        goods.setFieldValue("Symbol", "S");
        goods.setFieldValue("CenaNetto", net);
        goods.setFieldValue("CenaReferencyjna", reference);
        goods.post();
    }
    goods.first();
    tz::forms::DataGrid& grid = *TowaryPodstawowe->DBGrid1;
    const QColor expected[] = {black, red, green};
    for (int row = 0; row < 3; ++row)
        for (bool selected : {false, true}) {
            // Only the row index changes between calls while the table's cursor stays on the first
            // good. The expected colours follow each row's own prices: 2.5 against 2.5 black, 4.0
            // against 3.0 red, none against 3.0 green.
            tz::forms::DrawCellArgs cell{QRect(),  row,   0,        grid.columns()[0],
                                         selected, false, QColor(), goods};
            grid.onDrawColumnCell(cell);
            EXPECT_EQ(cell.textColor, selected ? white : expected[row]) << row;
        }
}

} // namespace
