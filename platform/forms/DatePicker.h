#pragma once

#include "platform/forms/Event.h"

#include <QDateEdit>

namespace tz::forms {

// A drop-down date picker in the regional short date format; its change handler runs when the user
// changes the date, not when code sets it.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    void setDate(const QDate& date);

    NotifyEvent onChange;

private:
    bool m_settingByCode = false;
};

} // namespace tz::forms
