/*
 * Shows a Sunday-first month grid in the regional locale and reports each new date once. m_shown
 * holds the last date reported, so the selectionChanged handler runs onChange only when the
 * selected date differs from it.
 */
#include "platform/forms/MonthCalendar.h"

#include "platform/os/Clock.h"
#include "platform/os/RegionalLocale.h"

#include <QPalette>

namespace tz::forms {

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setLocale(tz::os::regionalLocale());
    setFirstDayOfWeek(Qt::Sunday);
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(true);
    setDate(tz::os::today());
    // Taken after setDate and before the connection is made, so building the calendar never runs
    // onChange.
    m_shown = selectedDate();
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (selectedDate() == m_shown)
            return;
        m_shown = selectedDate();
        onChange(this);
    });
}

void MonthCalendar::setDate(const QDate& date) {
    setSelectedDate(date);
    // Also turns the page to the date's month, so the selected day is always the one on screen.
    setCurrentPage(date.year(), date.month());
    raiseCarriedError();
}

void MonthCalendar::setColor(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, color);
    // Both roles get the colour, so the day cells and the area around them match.
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

} // namespace tz::forms
