#pragma once

#include "app/registers/ZaokraglijDoGroszy.h"
#include "platform/forms/Form.h"

// The basic goods window.
class TTowaryPodstawowe : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TTowaryPodstawowe(QWidget* owner = nullptr);
};

extern TTowaryPodstawowe* TowaryPodstawowe;

// Gross price of the current basic good from its net price and VAT mark; the row must be in edit or
// insert state, which the caller starts and ends.
void PrzeliczCeneBrutto();
