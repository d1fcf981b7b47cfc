/*
 * Builds the caption for the review window's chosen period, picking the case by the PeriodKind
 * that RecordFilters also uses for the period list. Day kinds format a single date, and month
 * kinds name a month through NazwaMiesiaca. Quarter kinds spell a day range from BiezacyKwartal,
 * year kinds print only the year, and a chosen range joins its two pickers' dates. Every "today"
 * is tz::os::today(), read once per call.
 */
#include "app/purchases/PeriodCaption.h"

#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryCalendar.h"
#include "platform/os/Clock.h"
#include "platform/os/DateFormat.h"

void NazwaMiesiaca(quint16 month, QString& name) {
    static const QString names[12] = {
        QStringLiteral("Styczeń"),    QStringLiteral("Luty"),     QStringLiteral("Marzec"),
        QStringLiteral("Kwiecień"),   QStringLiteral("Maj"),      QStringLiteral("Czerwiec"),
        QStringLiteral("Lipiec"),     QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
        QStringLiteral("Paźdiernik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};
    // Any other number leaves name as it was, which monthName turns into an empty string.
    if (month >= 1 && month <= 12)
        name = names[month - 1];
}

namespace {

QString monthName(int month) {
    QString text;
    NazwaMiesiaca(static_cast<quint16>(month), text);
    return text;
}

// For the quarter from April, this gives "1 Kwiecień -- 30 Czerwiec Y".
QString quarter(int year, int first, int last, int lastDay) {
    return QStringLiteral("1 ") + monthName(first) + QStringLiteral(" -- ") + QString::number(lastDay) +
           QLatin1Char(' ') + monthName(last) + QLatin1Char(' ') + QString::number(year);
}

// Numbers are unpadded, so a date of 5 March becomes "5.3.Y".
QString dayText(const QDate& data) {
    return QString::number(data.day()) + QLatin1Char('.') + QString::number(data.month()) + QLatin1Char('.') +
           QString::number(data.year());
}

} // namespace

std::optional<QString> periodCaption(const PeriodChoice& choice) {
    const QDate today = tz::os::today();
    quint16 year, first, last, lastDay;
    switch (choice.kind) {
    case CalendarDay:
        return tz::os::formatShortDate(choice.calendarDay);
    case Today:
        return tz::os::formatShortDate(today);
    case Yesterday:
        return tz::os::formatShortDate(today.addDays(-1));
    case ThisMonth:
        return monthName(today.month());
    case LastMonth:
        // January gives December. The caption carries no year, so the previous year is not shown.
        return monthName(today.month() == 1 ? 12 : today.month() - 1);
    case ThisQuarter:
        BiezacyKwartal(year, first, last, lastDay);
        return quarter(year, first, last, lastDay);
    case LastQuarter:
        BiezacyKwartal(year, first, last, lastDay);
        // The last quarter is derived from this quarter's last month. In the first quarter it is
        // October to December of the year before.
        switch (last) {
        case 3:
            return quarter(year - 1, 10, 12, 31);
        case 6:
            return quarter(year, 1, 3, 31);
        case 9:
            return quarter(year, 4, 6, 30);
        default:
            return quarter(year, 7, 9, 30);
        }
    case ThisYear:
        return QString::number(today.year());
    case LastYear:
        return QString::number(today.year() - 1);
    case ChosenMonth:
        // The chosen month is printed as the list shows it, followed by the current year, whatever
        // year the month was meant for.
        return choice.monthText + QLatin1Char(' ') + QString::number(today.year());
    case ChosenRange:
        return QStringLiteral("Od ") + dayText(choice.from) + QStringLiteral(" do ") + dayText(choice.to);
    case WholePeriod:
        return QStringLiteral(" za cały okres");
    // Covers -1, the value when nothing is selected, and any number past WholePeriod; the caller
    // then keeps the old caption.
    default:
        return std::nullopt;
    }
}
