#pragma once

#include "platform/forms/Form.h"

class TZakupioneTowaryDruk1 : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TZakupioneTowaryDruk1(QWidget* owner = nullptr);
};

extern TZakupioneTowaryDruk1* ZakupioneTowaryDruk1;
