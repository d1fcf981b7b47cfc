#pragma once

#include "platform/forms/Form.h"

class TTowaryPodstawoweWgGrupDruk : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TTowaryPodstawoweWgGrupDruk(QWidget* owner = nullptr);
};

extern TTowaryPodstawoweWgGrupDruk* TowaryPodstawoweWgGrupDruk;
