#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Calendar arithmetic of the review period, Gregorian throughout. "Today" is tz::os::today().

// Days of February: 29 in years divisible by 4 and not by 100, or by 400.
quint16 DniLutego(quint16 year);
// Days of a month 1 to 12 of the year.
quint16 DniMiesiaca(quint16 year, quint16 month);
// Today's year and month, and that month's last day.
void BiezacyMiesiac(quint16& year, quint16& month, quint16& lastDay);
// Today's year, and the first month, last month and last day of today's quarter.
void BiezacyKwartal(quint16& year, quint16& firstMonth, quint16& lastMonth, quint16& lastDay);
// The month of today's year that a month-list item names, and its last day. A text that is no item
// (compared whole and case-sensitively) gives today's month, ending today.
void WybranyMiesiac(const QString& monthName, quint16& year, quint16& month, quint16& lastDay);

// The items of the review window's month list, January first.
const QStringList& monthListItems();
