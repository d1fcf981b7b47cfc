#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

// The period captions of the review window's printouts.

// Sets the name of a month 1 to 12 ("Styczeń" .. "Grudzień"); any other number leaves the name as it is.
void NazwaMiesiaca(quint16 month, QString& name);

// What the review window's period controls hold when a printout is made.
struct PeriodChoice {
    int kind = -1;     // position in the period list, -1 when none is picked
    QDate calendarDay; // the calendar's day
    QString monthText; // the month list's text as shown
    QDate from;        // the range pickers
    QDate to;
};

// The caption of the chosen period, today being tz::os::today(); none for a kind outside the list,
// whose printouts keep their previous caption.
std::optional<QString> periodCaption(const PeriodChoice& choice);
