#pragma once

#include "platform/os/RegionalLocale.h"

// Polish regional settings while the object lives, the system's again afterwards.
class PolishSettings {
public:
    PolishSettings() { tz::os::setRegionalLocale(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~PolishSettings() { tz::os::setRegionalLocale(std::nullopt); }
    PolishSettings(const PolishSettings&) = delete;
    PolishSettings& operator=(const PolishSettings&) = delete;
};
