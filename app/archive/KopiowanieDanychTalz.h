#pragma once

#include "platform/forms/Form.h"

class TKopiowanieDanych : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TKopiowanieDanych(QWidget* owner = nullptr);
};

extern TKopiowanieDanych* KopiowanieDanych;
