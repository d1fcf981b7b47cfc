#pragma once

#include "platform/forms/Form.h"
#include "platform/report/Report.h"

#include <memory>

// The host window of the basic goods of the current group report; never shown itself.
class TTowaryPodstawoweWgGrupDruk : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TTowaryPodstawoweWgGrupDruk(QWidget* owner = nullptr);

    std::unique_ptr<tz::report::Report> QuickRep1;
};

extern TTowaryPodstawoweWgGrupDruk* TowaryPodstawoweWgGrupDruk;
