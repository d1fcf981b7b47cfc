#pragma once

#include "platform/forms/Form.h"

class TWartoscKupionychTowarowDruk : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TWartoscKupionychTowarowDruk(QWidget* owner = nullptr);
};

extern TWartoscKupionychTowarowDruk* WartoscKupionychTowarowDruk;
