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
        if (!m_settingByCode)
            onChange(this);
    });
}

void DatePicker::setDate(const QDate& date) {
    m_settingByCode = true;
    QDateEdit::setDate(date);
    m_settingByCode = false;
}

} // namespace tz::forms
