#pragma once

#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DriveList.h"
#include "platform/forms/Form.h"
#include "platform/forms/MonthCalendar.h"

// The purchase review window.
class TTowary : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TTowary(QWidget* owner = nullptr);

    tz::forms::DriveList* DyskSystemu;
    tz::forms::MonthCalendar* Calendar1;
    tz::forms::ComboBox* ComboBoxWybierzOkres;
    tz::forms::Button* TworzTablice;
    tz::db::Table* TableTowaryRaport;
};

extern TTowary* Towary;

// Root of the drive that was current at start-up: letter, colon, backslash.
extern QString SciezkaDysku;
// The period the review shows, both bounds inclusive, as day numbers.
extern double DataOkresuOd;
extern double DataOkresuDo;
