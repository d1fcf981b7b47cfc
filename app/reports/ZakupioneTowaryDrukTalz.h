#pragma once

#include "platform/forms/Form.h"
#include "platform/report/Report.h"

#include <memory>

// The host window of the report of a period's purchase lines under a title block; never shown itself.
class TZakupioneTowaryDruk : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TZakupioneTowaryDruk(QWidget* owner = nullptr);

    std::unique_ptr<tz::report::Report> QuickRep1;
};

extern TZakupioneTowaryDruk* ZakupioneTowaryDruk;
