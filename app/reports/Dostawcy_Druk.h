#pragma once

#include "platform/forms/Form.h"
#include "platform/report/Report.h"

#include <memory>

// The host window of the supplier list report; never shown itself.
class TDostawcyDruk : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TDostawcyDruk(QWidget* owner = nullptr);

    std::unique_ptr<tz::report::Report> QuickRep1;
};

extern TDostawcyDruk* DostawcyDruk;
