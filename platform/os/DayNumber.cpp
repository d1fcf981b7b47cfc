/*
 * Converts between QDate and day numbers counted from 30 December 1899, and builds dates checked
 * against the years 1 to 9999.
 */
#include "platform/os/DayNumber.h"

#include "platform/os/Errors.h"
#include "platform/os/OsTexts.h"

#include <cmath>

namespace tz::os {

namespace {

const QDate dayZero(1899, 12, 30);
const QDate firstDate(1, 1, 1);
const QDate lastDate(9999, 12, 31);

} // namespace

double toDayNumber(const QDate& date) {
    if (!date.isValid())
        throw ConvertError(osText(OsText::InvalidDate));
    return static_cast<double>(dayZero.daysTo(date));
}

QDate dateFromDayNumber(double dayNumber) {
    // The upper bound is the day after 31 December 9999, so a fraction on the last day still maps
    // to it. trunc rounds toward zero, so -1.5 gives day -1, which is 29 December 1899.
    if (!std::isfinite(dayNumber) || dayNumber < toDayNumber(firstDate) ||
        dayNumber >= toDayNumber(lastDate) + 1)
        return {};
    return dayZero.addDays(static_cast<qint64>(std::trunc(dayNumber)));
}

QDate encodeDate(int year, int month, int day) {
    const QDate date(year, month, day);
    // QDate also accepts years beyond 9999 and negative years, so the range is checked here as
    // well.
    if (year < 1 || year > 9999 || !date.isValid())
        throw ConvertError(osText(OsText::InvalidDateParts));
    return date;
}

} // namespace tz::os
