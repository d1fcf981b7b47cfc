#pragma once

#include "platform/os/Clock.h"

// Today is that day while the object lives, the system clock's again afterwards.
class FixedToday {
public:
    explicit FixedToday(const QDate& day) { tz::os::setToday(day); }
    ~FixedToday() { tz::os::setToday(QDate()); }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
};
