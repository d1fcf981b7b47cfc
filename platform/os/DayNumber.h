#pragma once

#include <QDate>

namespace tz::os {

// Dates are held as day numbers in a double: day 0 is 30 December 1899, earlier days are
// negative, and a fraction is the time of day.

// ConvertError for an invalid date.
double toDayNumber(const QDate& date);
// The date of a day number, the time of day dropped; an invalid date when the number is not
// finite or lies outside the years 1 to 9999.
QDate dateFromDayNumber(double dayNumber);

// The date of a year, month and day; ConvertError when they form no date of the years 1 to 9999.
QDate encodeDate(int year, int month, int day);

} // namespace tz::os
