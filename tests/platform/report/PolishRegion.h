#pragma once

#include "platform/os/Clock.h"
#include "platform/os/RegionalLocale.h"

// Polish regional settings and a fixed today, 14 May 2010, while it lives.
struct PolishRegion {
    PolishRegion() {
        tz::os::setRegionalLocale(QLocale(QLocale::Polish, QLocale::Poland));
        tz::os::setToday(QDate(2010, 5, 14));
    }
    ~PolishRegion() {
        tz::os::setRegionalLocale(std::nullopt);
        tz::os::setToday(QDate());
    }
};
