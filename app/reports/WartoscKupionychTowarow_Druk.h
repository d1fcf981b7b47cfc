#pragma once

#include "platform/forms/Form.h"
#include "platform/report/Report.h"

#include <memory>

// The host window of the report of the value bought from each supplier in a period; never shown itself.
class TWartoscKupionychTowarowDruk : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TWartoscKupionychTowarowDruk(QWidget* owner = nullptr);

    std::unique_ptr<tz::report::Report> QuickRep1;
};

extern TWartoscKupionychTowarowDruk* WartoscKupionychTowarowDruk;
