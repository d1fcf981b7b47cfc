#pragma once

#include <QLocale>
#include <optional>

namespace tz::os {

// The regional settings that dates and numbers follow: Qt's system locale (from LC_ALL,
// LC_NUMERIC/LC_TIME or LANG, so LANG=pl_PL.UTF-8 gives Polish), unless one was set here.
QLocale regionalLocale();

// Overrides the system locale for this process (tests); std::nullopt returns to the system's.
void setRegionalLocale(const std::optional<QLocale>& locale);

} // namespace tz::os
