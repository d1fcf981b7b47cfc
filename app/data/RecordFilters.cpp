#include "app/data/RecordFilters.h"

namespace {

bool equalDay(std::optional<double> day, double bound) {
    return day && *day == bound;
}

} // namespace

bool purchaseLineAccepted(const PurchaseFilterInputs& in, std::optional<double> purchaseDay) {
    bool accept = true;
    if (in.entryWindowVisible)
        accept = equalDay(purchaseDay, in.entryDay);
    if (in.reviewWindowVisible) {
        const int k = in.periodKind;
        if (k >= 0 && k <= 2)
            accept = equalDay(purchaseDay, in.periodFrom) && equalDay(purchaseDay, in.periodTo);
        else if (k >= 3 && k <= 10)
            accept = purchaseDay && in.periodFrom <= *purchaseDay && *purchaseDay <= in.periodTo;
    }
    return accept;
}

bool supplierAccepted(unsigned char onlySuppliersWithPurchases, std::optional<double> grossTotal) {
    if (onlySuppliersWithPurchases != 1)
        return true;
    return !grossTotal || *grossTotal != 0.0;
}
