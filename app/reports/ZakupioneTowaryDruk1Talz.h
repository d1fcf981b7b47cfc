#pragma once

#include "platform/forms/Form.h"
#include "platform/report/Report.h"

#include <memory>

// The host window of the report of a period's purchase lines under their column titles alone; never
// shown itself.
class TZakupioneTowaryDruk1 : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TZakupioneTowaryDruk1(QWidget* owner = nullptr);

    std::unique_ptr<tz::report::Report> QuickRep1;
};

extern TZakupioneTowaryDruk1* ZakupioneTowaryDruk1;
