#pragma once

#include "platform/forms/Form.h"

class TRestauracje : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TRestauracje(QWidget* owner = nullptr);
};

extern TRestauracje* Restauracje;

// Cleared before the restaurants window is shown, set by its exit buttons; its close guard tests it.
extern bool MoznaZamknacRestauracje;
