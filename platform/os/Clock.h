#pragma once

#include <QDate>

namespace tz::os {

// Today's date: the system's, unless a date was fixed.
QDate today();

// Fixes today's date (tests); an invalid date returns to the system clock.
void setToday(const QDate& date);

} // namespace tz::os
