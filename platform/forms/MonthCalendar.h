#pragma once

#include "platform/forms/Event.h"

#include <QCalendarWidget>

namespace tz::forms {

// A month grid, weeks from Sunday. Its change handler runs whenever the date changes: a click on a
// day, the keyboard, code, or the month steps, which keep the day or cut it to the month's last day.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    QDate date() const { return selectedDate(); }
    void setDate(const QDate& date);
    void previousMonth() { setDate(date().addMonths(-1)); }
    void nextMonth() { setDate(date().addMonths(1)); }
    void setColor(const QColor& color);

    NotifyEvent onChange;

private:
    QDate m_shown;
};

} // namespace tz::forms
