#pragma once

#include "platform/forms/Form.h"

class TParametry : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TParametry(QWidget* owner = nullptr);
};

extern TParametry* Parametry;
