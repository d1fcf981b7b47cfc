/*
 * Checks the purchase-line filter, the day range that narrows it and the supplier filter against
 * tables of cases. One shared table of purchase cases feeds two tests. The first checks each
 * case's verdict. The second checks that every accepted day lies inside the range whenever a range
 * is given. A third table fixes the range for each kind of input. The last test pins down when a
 * zero supplier total is hidden.
 */
#include "app/data/RecordFilters.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Base whole-day value; the cases move lines and bounds from it by whole days.
constexpr double kDay = 45000;
// Added to a bound to give it a time of day; the cases show that a lower bound with a time
// excludes its own day, while an upper bound with a time includes its day.
constexpr double kNoon = 0.5;

// One row: the label printed on failure, the window inputs, the line's day (nullopt for a line
// without a day) and the expected verdict.
struct PurchaseCase {
    const char* what;
    PurchaseFilterInputs in;
    std::optional<double> day;
    bool accepted;
};

// Entry window visible on `day`; review window hidden, with kind -1 (no selection) and zero
// bounds.
PurchaseFilterInputs entry(double day) {
    return {true, day, false, -1, 0, 0};
}
// Review window visible with a period kind and its bounds; entry window hidden.
PurchaseFilterInputs review(int kind, double from, double to) {
    return {false, 0, true, kind, from, to};
}

// Built once on first call and shared by both tests that loop over it, so a case added here is
// checked both for its verdict and against the range.
const std::vector<PurchaseCase>& purchaseCases() {
    static const std::vector<PurchaseCase> cases = {
        {"no window visible", {}, kDay, true},
        {"no window visible, empty day", {}, std::nullopt, true},
        {"entry: same day", entry(kDay), kDay, true},
        {"entry: other day", entry(kDay), kDay + 1, false},
        {"entry: empty day", entry(kDay), std::nullopt, false},
        {"review kind 0: the day", review(0, kDay, kDay), kDay, true},
        {"review kind 2: other day", review(2, kDay, kDay), kDay - 1, false},
        {"review kind 1: bound with a time of day", review(1, kDay + kNoon, kDay + kNoon), kDay, false},
        {"review kind 0: bounds differ", review(0, kDay, kDay + 1), kDay, false},
        {"review kind 3: inside", review(3, kDay, kDay + 30), kDay + 10, true},
        {"review kind 5: lower bound inclusive", review(5, kDay, kDay + 30), kDay, true},
        {"review kind 10: upper bound inclusive", review(10, kDay, kDay + 30), kDay + 30, true},
        {"review kind 4: lower bound with time excludes its day", review(4, kDay + kNoon, kDay + 30), kDay,
         false},
        {"review kind 4: upper bound with time includes its day", review(4, kDay, kDay + 30 + kNoon),
         kDay + 30, true},
        {"review kind 10: first day after the last", review(10, kDay + 1, kDay), kDay, false},
        {"review kind 10: after the range", review(10, kDay, kDay + 30), kDay + 31, false},
        {"review kind 6: empty day", review(6, kDay, kDay + 30), std::nullopt, false},
        {"review kind 11: everything", review(11, kDay, kDay), kDay + 100, true},
        {"review no selection: everything", review(-1, kDay, kDay), std::nullopt, true},
        {"review kind 0 after start-up: day zero", review(0, 0, 0), kDay, false},
        {"both, review kind 3 decides", {true, kDay, true, 3, kDay + 10, kDay + 20}, kDay + 15, true},
        {"both, review kind 3 over the entry day", {true, kDay, true, 3, kDay + 10, kDay + 20}, kDay, false},
        {"both, kind 11 leaves it to the entry day",
         {true, kDay, true, 11, kDay + 10, kDay + 20},
         kDay,
         true},
        {"both, kind 11, other day", {true, kDay, true, 11, kDay + 10, kDay + 20}, kDay + 15, false},
        {"both, no selection, entry day", {true, kDay, true, -1, kDay + 10, kDay + 20}, kDay, true},
    };
    return cases;
}

TEST(PurchaseFilter, AcceptsByWindowVisibilityPeriodKindAndBounds) {
    // Each case's label is streamed into the failure message, so a failing row names itself.
    for (const PurchaseCase& c : purchaseCases())
        EXPECT_EQ(purchaseLineAccepted(c.in, c.day), c.accepted) << c.what;
}

// The range spares the filter the days outside it, so it must hold every day the filter accepts.
TEST(PurchaseFilter, RangeHoldsEveryAcceptedDay) {
    for (const PurchaseCase& c : purchaseCases()) {
        // A rejected case makes no claim about the range, so it is skipped.
        if (!c.accepted)
            continue;
        const std::optional<PurchaseDayRange> range = purchaseLineRange(c.in);
        // No range means the filter is not narrowed. When there is a range, the day must exist and
        // lie within both bounds inclusive. For example, entry(kDay) on day kDay has the range
        // {kDay, kDay}, so kDay <= kDay <= kDay holds.
        if (range) {
            EXPECT_TRUE(c.day && range->first <= *c.day && *c.day <= range->second) << c.what;
        }
    }
}

// An entry gives its day as both ends, and a review gives its bounds. Kind 11 or no selection
// gives no range. With both windows visible, kind 3 takes the review bounds, while kind 11 falls
// back to the entry day.
TEST(PurchaseFilter, RangeIsTheEntryDayOrTheReviewPeriod) {
    const struct {
        const char* what;
        PurchaseFilterInputs in;
        std::optional<PurchaseDayRange> range;
    } cases[] = {
        {"no window visible", {}, std::nullopt},
        {"entry", entry(kDay), PurchaseDayRange{kDay, kDay}},
        {"review kind 1", review(1, kDay, kDay), PurchaseDayRange{kDay, kDay}},
        {"review kind 7", review(7, kDay, kDay + 364), PurchaseDayRange{kDay, kDay + 364}},
        {"review kind 11", review(11, kDay, kDay + 364), std::nullopt},
        {"review no selection", review(-1, kDay, kDay), std::nullopt},
        {"both, kind 3", {true, kDay, true, 3, kDay + 10, kDay + 20}, PurchaseDayRange{kDay + 10, kDay + 20}},
        {"both, kind 11", {true, kDay, true, 11, kDay + 10, kDay + 20}, PurchaseDayRange{kDay, kDay}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(purchaseLineRange(c.in), c.range) << c.what;
}

TEST(SupplierFilter, HidesOnlyAZeroTotalWhileTheFlagIsExactlyOne) {
    struct Case {
        unsigned char flag;
        std::optional<double> total;
        bool accepted;
    } cases[] = {
        {1, 0.0, false}, {1, -0.0, false}, {1, std::nullopt, true}, {1, -5.0, true},
        {1, 0.01, true}, {0, 0.0, true},   {2, 0.0, true},
    };
    // The flag is printed as an int, since an unsigned char would stream as a character; a missing
    // total prints as -999.
    for (const Case& c : cases)
        EXPECT_EQ(supplierAccepted(c.flag, c.total), c.accepted)
            << int(c.flag) << " " << (c.total ? *c.total : -999);
}

} // namespace
