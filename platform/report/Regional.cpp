/*
 * Reads today's short date and the locale's decimal point once, for the items of one prepared
 * report.
 */
#include "platform/report/Regional.h"

#include "platform/os/Clock.h"
#include "platform/os/DateFormat.h"
#include "platform/os/RegionalLocale.h"

namespace tz::report {

Regional currentRegional() {
    return {tz::os::formatShortDate(tz::os::today()), tz::os::regionalLocale().decimalPoint().front()};
}

} // namespace tz::report
