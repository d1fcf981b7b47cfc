#pragma once

#include "tests/support/FixedToday.h"
#include "tests/support/PolishSettings.h"

// Polish regional settings and a fixed today, 14 May 2010, while it lives.
struct PolishRegion {
    const PolishSettings locale;
    const FixedToday today{QDate(2010, 5, 14)};
};
