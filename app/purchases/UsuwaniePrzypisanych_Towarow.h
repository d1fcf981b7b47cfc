#pragma once

#include "platform/forms/Form.h"

class TUsuwaniePrzypisanychTowarow : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TUsuwaniePrzypisanychTowarow(QWidget* owner = nullptr);
};

extern TUsuwaniePrzypisanychTowarow* UsuwaniePrzypisanychTowarow;
