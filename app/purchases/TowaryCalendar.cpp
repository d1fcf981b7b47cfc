/*
 * Gregorian calendar helpers for the review period. They give month lengths, and the year, month
 * span and last day of today's month, today's quarter or a month chosen from the month list. Each
 * period helper reads today from tz::os::today() and returns its results through reference
 * parameters.
 */
#include "app/purchases/TowaryCalendar.h"

#include "platform/os/Clock.h"

quint16 DniLutego(quint16 year) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

quint16 DniMiesiaca(quint16 year, quint16 month) {
    switch (month) {
    case 2:
        return DniLutego(year);
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        // Any other month, including values outside 1 to 12, gets 31.
        return 31;
    }
}

void BiezacyMiesiac(quint16& year, quint16& month, quint16& lastDay) {
    const QDate today = tz::os::today();
    year = static_cast<quint16>(today.year());
    month = static_cast<quint16>(today.month());
    lastDay = DniMiesiaca(year, month);
}

void BiezacyKwartal(quint16& year, quint16& firstMonth, quint16& lastMonth, quint16& lastDay) {
    const QDate today = tz::os::today();
    year = static_cast<quint16>(today.year());
    // Integer division maps a month to its quarter's first month. For example, month 8 gives (7 /
    // 3) * 3 + 1 = 7, a quarter from July to September.
    firstMonth = static_cast<quint16>((today.month() - 1) / 3 * 3 + 1);
    lastMonth = firstMonth + 2;
    lastDay = DniMiesiaca(year, lastMonth);
}

void WybranyMiesiac(const QString& monthName, quint16& year, quint16& month, quint16& lastDay) {
    const QDate today = tz::os::today();
    year = static_cast<quint16>(today.year());
    // The text is matched against the items exactly as they are written, including the trailing
    // space of the April item.
    const qsizetype position = monthListItems().indexOf(monthName);
    if (position < 0) {
        month = static_cast<quint16>(today.month());
        // For an unknown text the range ends today, not on the month's last day.
        lastDay = static_cast<quint16>(today.day());
        return;
    }
    month = static_cast<quint16>(position + 1);
    lastDay = DniMiesiaca(year, month);
}

const QStringList& monthListItems() {
    static const QStringList names{
        QStringLiteral("styczeń"),     QStringLiteral("luty"),     QStringLiteral("marzec"),
        QStringLiteral("kwiecień "),   QStringLiteral("maj"),      QStringLiteral("czerwiec"),
        QStringLiteral("lipiec"),      QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
        QStringLiteral("pazdziernik"), QStringLiteral("listopad"), QStringLiteral("grudzień")};
    return names;
}
