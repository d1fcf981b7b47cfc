#pragma once

#include "platform/forms/Form.h"

class TDostawcy : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TDostawcy(QWidget* owner = nullptr);
};

extern TDostawcy* Dostawcy;
