/*
 * Builds the caption shown for the review window's chosen period, with the kind given as its plain
 * position 0 to 11 in the period list. Day kinds use the short date format. Month kinds give a
 * capitalised month name from NazwaMiesiaca. Quarter kinds give a day range built from
 * BiezacyKwartal. Year kinds give the year alone. A chosen range gives its two pickers' dates.
 * Today comes from tz::os::today().
 */
#include "app/purchases/OpisOkresu.h"

#include "app/purchases/KalendarzOkresu.h"
#include "platform/os/Clock.h"
#include "platform/os/DateFormat.h"

void NazwaMiesiaca(quint16 Miesiac, QString& Nazwa) {
    static const QString nazwy[12] = {
        QStringLiteral("Styczeń"),    QStringLiteral("Luty"),     QStringLiteral("Marzec"),
        QStringLiteral("Kwiecień"),   QStringLiteral("Maj"),      QStringLiteral("Czerwiec"),
        QStringLiteral("Lipiec"),     QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
        QStringLiteral("Paźdiernik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};
    // Out-of-range numbers leave Nazwa unchanged, so the helper below returns an empty string for
    // them.
    if (Miesiac >= 1 && Miesiac <= 12)
        Nazwa = nazwy[Miesiac - 1];
}

namespace {

QString nazwa(int miesiac) {
    QString tekst;
    NazwaMiesiaca(static_cast<quint16>(miesiac), tekst);
    return tekst;
}

// Pattern "1 <first month> -- <last day> <last month> <year>", for example "1 Lipiec -- 30
// Wrzesień Y" for the July quarter of year Y.
QString kwartal(int rok, int pierwszy, int ostatni, int ostatniDzien) {
    return QStringLiteral("1 ") + nazwa(pierwszy) + QStringLiteral(" -- ") + QString::number(ostatniDzien) +
           QLatin1Char(' ') + nazwa(ostatni) + QLatin1Char(' ') + QString::number(rok);
}

// Day, month and year with no zero padding, for example 5.3.Y.
QString dzien(const QDate& data) {
    return QString::number(data.day()) + QLatin1Char('.') + QString::number(data.month()) + QLatin1Char('.') +
           QString::number(data.year());
}

} // namespace

std::optional<QString> OpisOkresu(const WyborOkresu& wybor) {
    const QDate dzis = tz::os::today();
    quint16 rok, pierwszy, ostatni, ostatniDzien;
    switch (wybor.rodzaj) {
    case 0:
        return tz::os::formatShortDate(wybor.dzienKalendarza);
    case 1:
        return tz::os::formatShortDate(dzis);
    case 2:
        return tz::os::formatShortDate(dzis.addDays(-1));
    case 3:
        return nazwa(dzis.month());
    case 4:
        // January steps back to December. The caption has no year, so the year change does not
        // show.
        return nazwa(dzis.month() == 1 ? 12 : dzis.month() - 1);
    case 5:
        BiezacyKwartal(rok, pierwszy, ostatni, ostatniDzien);
        return kwartal(rok, pierwszy, ostatni, ostatniDzien);
    case 6:
        BiezacyKwartal(rok, pierwszy, ostatni, ostatniDzien);
        // The previous quarter is found from the current quarter's last month. In the first
        // quarter, the year steps back to October to December.
        switch (ostatni) {
        case 3:
            return kwartal(rok - 1, 10, 12, 31);
        case 6:
            return kwartal(rok, 1, 3, 31);
        case 9:
            return kwartal(rok, 4, 6, 30);
        default:
            return kwartal(rok, 7, 9, 30);
        }
    case 7:
        return QString::number(dzis.year());
    case 8:
        return QString::number(dzis.year() - 1);
    case 9:
        // The month list's text is used as shown, always paired with the current year.
        return wybor.tekstMiesiaca + QLatin1Char(' ') + QString::number(dzis.year());
    case 10:
        return QStringLiteral("Od ") + dzien(wybor.poczatek) + QStringLiteral(" do ") + dzien(wybor.koniec);
    case 11:
        return QStringLiteral(" za cały okres");
    default:
        return std::nullopt;
    }
}
