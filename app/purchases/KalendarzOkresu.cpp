/*
 * Calendar arithmetic for period bounds: days in a month, with the Gregorian leap rule for
 * February, and the current month, the current quarter or a named month of the current year, each
 * read from tz::os::today().
 */
#include "app/purchases/KalendarzOkresu.h"

#include "platform/os/Clock.h"

quint16 DniLutego(quint16 Rok) {
    // Gregorian rule: 1900 gives 28 days, 2000 gives 29, and 2024 gives 29.
    const bool przestepny = (Rok % 4 == 0 && Rok % 100 != 0) || Rok % 400 == 0;
    return przestepny ? 29 : 28;
}

quint16 DniMiesiaca(quint16 Rok, quint16 Miesiac) {
    switch (Miesiac) {
    case 2:
        return DniLutego(Rok);
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        // Every month number other than 2, 4, 6, 9 and 11 gets 31 days, including numbers outside
        // 1 to 12.
        return 31;
    }
}

void BiezacyMiesiac(quint16& Rok, quint16& Miesiac, quint16& OstatniDzien) {
    const QDate dzis = tz::os::today();
    Rok = static_cast<quint16>(dzis.year());
    Miesiac = static_cast<quint16>(dzis.month());
    OstatniDzien = DniMiesiaca(Rok, Miesiac);
}

void BiezacyKwartal(quint16& Rok, quint16& PierwszyMiesiac, quint16& OstatniMiesiac, quint16& OstatniDzien) {
    const QDate dzis = tz::os::today();
    Rok = static_cast<quint16>(dzis.year());
    // Rounds down to the quarter's first month: month 8 gives (7 / 3) * 3 + 1 = 7, so July to
    // September, ending on day 30.
    PierwszyMiesiac = static_cast<quint16>((dzis.month() - 1) / 3 * 3 + 1);
    OstatniMiesiac = PierwszyMiesiac + 2;
    OstatniDzien = DniMiesiaca(Rok, OstatniMiesiac);
}

void WybranyMiesiac(const QString& NazwaMiesiaca, quint16& Rok, quint16& Miesiac, quint16& OstatniDzien) {
    const QDate dzis = tz::os::today();
    Rok = static_cast<quint16>(dzis.year());
    // The name must match a list entry exactly, case and spacing included.
    const qsizetype pozycja = nazwyMiesiecyListy().indexOf(NazwaMiesiaca);
    // An unknown name falls back to the current month, and it ends on today's day, not on the
    // month's last day.
    if (pozycja < 0) {
        Miesiac = static_cast<quint16>(dzis.month());
        OstatniDzien = static_cast<quint16>(dzis.day());
        return;
    }
    Miesiac = static_cast<quint16>(pozycja + 1);
    OstatniDzien = DniMiesiaca(Rok, Miesiac);
}

// Lower-case month names, in month order, built once. A name's position plus one is its month
// number.
const QStringList& nazwyMiesiecyListy() {
    static const QStringList nazwy{
        QStringLiteral("styczeń"),     QStringLiteral("luty"),     QStringLiteral("marzec"),
        QStringLiteral("kwiecień "),   QStringLiteral("maj"),      QStringLiteral("czerwiec"),
        QStringLiteral("lipiec"),      QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
        QStringLiteral("pazdziernik"), QStringLiteral("listopad"), QStringLiteral("grudzień")};
    return nazwy;
}
