#pragma once

#include <optional>
#include <utility>

// What the purchase filter reads from the two windows at the moment a row is judged.
struct PurchaseFilterInputs {
    bool entryWindowVisible = false;
    double entryDay = 0; // date of the entry window's calendar
    bool reviewWindowVisible = false;
    int periodKind = -1; // -1 while the period list has no selection
    double periodFrom = 0;
    double periodTo = 0;
};

// An empty purchase day is nullopt: it equals no day and lies below every bound.
bool purchaseLineAccepted(const PurchaseFilterInputs& in, std::optional<double> purchaseDay);

// Both inclusive: purchaseLineAccepted accepts no day outside them; nullopt while it has no bound.
using PurchaseDayRange = std::pair<double, double>;
std::optional<PurchaseDayRange> purchaseLineRange(const PurchaseFilterInputs& in);

// grossTotal is nullopt for an empty stored total, which is never hidden.
bool supplierAccepted(unsigned char onlySuppliersWithPurchases, std::optional<double> grossTotal);
