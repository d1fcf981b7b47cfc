#pragma once

#include <QDate>
#include <QString>

namespace tz::os {

// Formats a date with a pattern of the regional settings' kind, letters in either case:
//   d, dd        day without / with a leading zero     ddd, dddd  short / long weekday name
//   ddddd        the short date format                 m, mm      month without / with a leading zero
//   mmm, mmmm    short / long month name                yy, yyyy   two-digit / four-digit year
//   "text", 'text'  literal text; any other character stands for itself.
// Names come from regionalLocale(); in Polish "d mmmm" gives "14 maj" and "dddd" "środa".
QString formatDate(const QString& pattern, const QDate& date);

// The date in the regional short date format.
QString formatShortDate(const QDate& date);

// Reads a date typed in the short date format: day, month and year as numbers in the format's
// order, parted by its separator, blanks allowed around the whole. Without the year, the year of
// today() is taken; a year of one or two digits falls in the hundred years from 50 years before
// today's year. ConvertError ("'text' nie jest poprawną datą") when the text forms no date.
QDate readShortDate(const QString& text);

} // namespace tz::os
