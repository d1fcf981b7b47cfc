/*
 * Turns a purge choice and today's date into an inclusive range of whole day numbers, and tests a
 * day against such a range. Every choice caps its upper bound at the day before 1 January of
 * today's year. The two choices without a start use negative infinity as the lower bound.
 */
#include "app/purchases/PurgeRange.h"

#include "platform/os/DayNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double dayOf(int year, int month, int day) {
    return tz::os::toDayNumber(tz::os::encodeDate(year, month, day));
}

constexpr double kNoLowerBound = -std::numeric_limits<double>::infinity();

} // namespace

bool PurgeRange::contains(double dayNumber) const {
    const double day = std::trunc(dayNumber);
    return first <= day && day <= last;
}

PurgeRange purgeRange(PurgeChoice choice, const QDate& today, int chosenYear) {
    const double lastDayOfPastYears = dayOf(today.year(), 1, 1) - 1;
    switch (choice) {
    case PurgeChoice::AllPastYears:
        return {kNoLowerBound, lastDayOfPastYears};
    case PurgeChoice::ChosenYear:
        // A chosen year equal to the current one gives first = 1 January this year and last = 31
        // December of the previous year, so first > last and the range contains no day.
        return {dayOf(chosenYear, 1, 1), std::min(dayOf(chosenYear, 12, 31), lastDayOfPastYears)};
    case PurgeChoice::OlderThanTwoMonths: {
        // the current month and the two before it stay: up to the last day of the month before those
        const QDate keptFrom = tz::os::encodeDate(today.year(), today.month(), 1).addMonths(-2);
        return {kNoLowerBound, tz::os::toDayNumber(keptFrom) - 1};
    }
    }
    // Reached only for a value outside the enum: first 0 above last -1 matches no day.
    return {0, -1};
}
