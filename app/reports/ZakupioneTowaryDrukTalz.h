#pragma once

#include "platform/forms/Form.h"

class TZakupioneTowaryDruk : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TZakupioneTowaryDruk(QWidget* owner = nullptr);
};

extern TZakupioneTowaryDruk* ZakupioneTowaryDruk;
