#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/MonthCalendar.h"

// The purchase entry window.
class TPrzypisywanieTowarow : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TPrzypisywanieTowarow(QWidget* owner = nullptr);

    tz::forms::MonthCalendar* Calendar1;
};

extern TPrzypisywanieTowarow* PrzypisywanieTowarow;
