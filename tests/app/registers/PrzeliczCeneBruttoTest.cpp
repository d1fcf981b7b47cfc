/*
 * Tests PrzeliczCeneBrutto, which recomputes CenaBrutto of the goods table's current row from
 * CenaNetto and the VatTyp mark. grossOf appends a row, sets the prices and the mark, runs the
 * computation before posting and returns the posted gross price. A numeric mark adds that
 * percentage and rounds to cents with halves going up, so 0.615 gives 0.62, 2.675 gives 2.68 and
 * -1.005 gives -1.00. A mark that is not a bare number, such as "zw", "22 " or "0k", leaves the
 * net price as the gross.
 */
#include "app/data/Modul_Danych1.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "tests/app/support/ProgramFixture.h"

namespace {

using tz::db::Value;

class PrzeliczCeneBruttoTest : public ProgramFixture {
protected:
    // Stores a good with the given prices and mark, recomputes its gross price and reads it back.
    Value grossOf(const Value& net, const Value& mark, const Value& grossBefore = Value()) {
        tz::db::Table& goods = *ModulDanych1->TableTowaryPodstawowe;
        goods.open();
        goods.append();
        goods.setFieldValue("CenaNetto", net);
        goods.setFieldValue("VatTyp", mark);
        goods.setFieldValue("CenaBrutto", grossBefore);
        PrzeliczCeneBrutto();
        goods.post();
        return goods.fieldValue("CenaBrutto");
    }
};

TEST_F(PrzeliczCeneBruttoTest, StoresTheRoundedGrossPriceOfTheNetPriceAndTheMark) {
    const struct {
        double net;
        const char* mark;
        double gross;
    } cases[] = {
        {10.00, "22", 12.20}, {1.23, "22", 1.50},   {2.05, "7", 2.19},   {0.50, "23", 0.62},
        {12.345, "8", 13.33}, {3.50, "zw", 3.50},   {3.50, "", 3.50},    {0.01, "22", 0.01},
        {2.675, "0", 2.68},   {-1.005, "0", -1.00}, {3.50, "22 ", 3.50}, {3.50, "0k", 3.50},
    };
    // Traced cases: 1.23 at 22 is 1.5006 and stores 1.50; 12.345 at 8 is 13.3326 and stores 13.33;
    // 0.01 at 22 is 0.0122 and stores 0.01.
    for (const auto& c : cases)
        EXPECT_EQ(grossOf(c.net, Value(c.mark)), Value(c.gross)) << c.net << " " << c.mark;
}

TEST_F(PrzeliczCeneBruttoTest, AnEmptyMarkCountsAsNoRate) {
    EXPECT_EQ(grossOf(3.5, Value()), Value(3.5));
}

TEST_F(PrzeliczCeneBruttoTest, AnEmptyNetPriceLeavesTheGrossPriceAsItWas) {
    // An empty net price leaves the gross untouched: 9.99 stays 9.99, and an empty gross stays
    // empty.
    EXPECT_EQ(grossOf(Value(), Value("22"), Value(9.99)), Value(9.99));
    EXPECT_TRUE(grossOf(Value(), Value("22")).isNull());
}

} // namespace
