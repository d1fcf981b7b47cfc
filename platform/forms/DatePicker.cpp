#include "platform/forms/DatePicker.h"

#include <QCalendarWidget>

namespace tz::forms {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    auto* calendar = new QCalendarWidget(this);
    calendar->setFirstDayOfWeek(Qt::Sunday);
    setCalendarWidget(calendar);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!settingByCode_)
            onChange(this);
    });
}

void DatePicker::setDate(const QDate& date) {
    settingByCode_ = true;
    QDateEdit::setDate(date);
    settingByCode_ = false;
}

} // namespace tz::forms
