/*
 * Decides which purchase lines and suppliers the shared tables show, from a snapshot of what the
 * entry and review windows hold. purchaseLineAccepted judges one line by its purchase day, and
 * purchaseLineRange gives the day bounds that let the engine skip lines before that judgement. The
 * two are built to agree. supplierAccepted hides suppliers only while the option asks for it.
 */
#include "app/data/RecordFilters.h"

#include "app/purchases/PeriodKind.h"

namespace {

// An empty day equals nothing, so a line with no purchase date fails every exact-day test.
bool equalDay(std::optional<double> day, double bound) {
    return day && *day == bound;
}

// The review's period overrides the entry window's day for these kinds only.
bool reviewPeriodDecides(const PurchaseFilterInputs& in) {
    // Same kinds as the range branch below; WholePeriod and no selection leave the entry day in
    // force.
    return in.reviewWindowVisible && in.periodKind >= CalendarDay && in.periodKind <= ChosenRange;
}

} // namespace

bool purchaseLineAccepted(const PurchaseFilterInputs& in, std::optional<double> purchaseDay) {
    bool accept = true;
    // The review window is judged after this and overrides it for any kind in the list except
    // WholePeriod.
    if (in.entryWindowVisible)
        accept = equalDay(purchaseDay, in.entryDay);
    if (in.reviewWindowVisible) {
        const int k = in.periodKind;
        // Single-day kinds carry the same day in both bounds, so the line must fall on it.
        if (k >= CalendarDay && k <= Yesterday)
            accept = equalDay(purchaseDay, in.periodFrom) && equalDay(purchaseDay, in.periodTo);
        else if (k >= ThisMonth && k <= ChosenRange)
            accept = purchaseDay && in.periodFrom <= *purchaseDay && *purchaseDay <= in.periodTo;
    }
    return accept;
}

std::optional<PurchaseDayRange> purchaseLineRange(const PurchaseFilterInputs& in) {
    if (reviewPeriodDecides(in))
        return PurchaseDayRange{in.periodFrom, in.periodTo};
    if (in.entryWindowVisible)
        return PurchaseDayRange{in.entryDay, in.entryDay};
    return std::nullopt;
}

bool supplierAccepted(unsigned char onlySuppliersWithPurchases, std::optional<double> grossTotal) {
    // Only the value 1 turns hiding on; a supplier whose stored gross total is exactly 0 is then
    // dropped.
    if (onlySuppliersWithPurchases != 1)
        return true;
    return !grossTotal || *grossTotal != 0.0;
}
