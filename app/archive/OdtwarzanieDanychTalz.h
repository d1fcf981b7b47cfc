#pragma once

#include "platform/forms/Form.h"

class TOdtwarzanieDanych : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TOdtwarzanieDanych(QWidget* owner = nullptr);
};

extern TOdtwarzanieDanych* OdtwarzanieDanych;
