#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

// The period captions of the review window's printouts.

// Sets the name of a month 1 to 12 ("Styczeń" .. "Grudzień"); any other number leaves the name as it is.
void NazwaMiesiaca(quint16 Miesiac, QString& Nazwa);

// What the review window's period controls hold when a printout is made.
struct WyborOkresu {
    int rodzaj = -1;       // position in the period list, -1 when none is picked
    QDate dzienKalendarza; // the calendar's day
    QString tekstMiesiaca; // the month list's text as shown
    QDate poczatek;        // the range pickers
    QDate koniec;
};

// The caption of the chosen period, today being tz::os::today(); none for a kind outside the list,
// whose printouts keep their previous caption.
std::optional<QString> OpisOkresu(const WyborOkresu& wybor);
