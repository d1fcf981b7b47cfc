#include "platform/forms/DatePicker.h"

#include "platform/os/RegionalLocale.h"

#include <QCalendarWidget>

namespace tz::forms {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    auto* calendar = new QCalendarWidget(this);
    calendar->setFirstDayOfWeek(Qt::Sunday);
    setCalendarWidget(calendar);
    setLocale(tz::os::regionalLocale());
    calendar->setLocale(locale());
    setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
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
