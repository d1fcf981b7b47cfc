#pragma once

#include "platform/forms/Form.h"

class TDostawcyDruk : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TDostawcyDruk(QWidget* owner = nullptr);
};

extern TDostawcyDruk* DostawcyDruk;
