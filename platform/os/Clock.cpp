/*
 * The fixed date is a function-local static whose default is an invalid QDate, so today returns
 * the system date until setToday stores a valid one.
 */
#include "platform/os/Clock.h"

namespace tz::os {

namespace {

QDate& fixedToday() {
    static QDate date;
    return date;
}

} // namespace

QDate today() {
    return fixedToday().isValid() ? fixedToday() : QDate::currentDate();
}

void setToday(const QDate& date) {
    fixedToday() = date;
}

} // namespace tz::os
