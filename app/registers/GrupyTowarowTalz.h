#pragma once

#include "platform/forms/Form.h"

class TGrupyTowarow : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TGrupyTowarow(QWidget* owner = nullptr);
};

extern TGrupyTowarow* GrupyTowarow;
