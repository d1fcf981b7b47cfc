/*
 * Formats dates from regional-style patterns and reads dates typed in the regional short format,
 * all through regionalLocale(). formatDate walks the pattern, copies quoted runs literally and
 * groups each run of one letter, case ignored, into a day, month or year field. readShortDate
 * takes the field order and separator from the locale's short format through shortDateLayout. It
 * then splits the text on that separator, assigns each numeric part to day, month or year, and
 * leaves validation to encodeDate.
 */
#include "platform/os/DateFormat.h"

#include "platform/os/Clock.h"
#include "platform/os/DayNumber.h"
#include "platform/os/Errors.h"
#include "platform/os/OsTexts.h"
#include "platform/os/RegionalLocale.h"

#include <QStringList>

namespace tz::os {

namespace {

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Five or more d's fall to the default branch, so "ddddd" and any longer run give the whole short
// date.
QString dayField(qsizetype count, const QDate& date, const QLocale& locale) {
    switch (count) {
    case 1:
        return QString::number(date.day());
    case 2:
        return twoDigits(date.day());
    case 3:
        return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    case 4:
        return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    default:
        return locale.toString(date, QLocale::ShortFormat);
    }
}

QString monthField(qsizetype count, const QDate& date, const QLocale& locale) {
    switch (count) {
    case 1:
        return QString::number(date.month());
    case 2:
        return twoDigits(date.month());
    case 3:
        return locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
    default:
        return locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    }
}

// One or two y's give the last two digits (2024 gives "24"); three or more give the four-digit
// form, zero-padded.
QString yearField(qsizetype count, const QDate& date) {
    return count <= 2 ? twoDigits(date.year() % 100)
                      : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

// The order of day, month and year in the short date format ("dmy", "mdy", ...) and the
// character that parts them.
struct ShortDateLayout {
    QString order;
    QChar separator;
};

// Quoted literal text in the locale format is skipped, and repeated letters count once. The
// separator is the first non-blank, non-field character after a field, so "dd.MM.yyyy" gives order
// "dmy" and separator '.'.
ShortDateLayout shortDateLayout(const QLocale& locale) {
    ShortDateLayout layout;
    bool quoted = false;
    for (QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        const QChar field = c.toLower();
        if (quoted)
            continue;
        if (field == QLatin1Char('d') || field == QLatin1Char('m') || field == QLatin1Char('y')) {
            if (!layout.order.contains(field))
                layout.order += field;
        } else if (layout.separator.isNull() && !layout.order.isEmpty() && !c.isSpace()) {
            layout.separator = c;
        }
    }
    return layout;
}

// Example with today in 2024: the threshold is 1974 and the base is 1900. So "80" gives 1980, and
// "05" gives 1905, which is below 1974 and becomes 2005; every result lies in 1974 to 2073.
int windowedYear(int twoDigitYear) {
    const int threshold = today().year() - 50;
    int year = threshold / 100 * 100 + twoDigitYear;
    if (year < threshold)
        year += 100;
    return year;
}

// Only one to four ASCII digits pass, so toInt cannot overflow, and signs or blanks inside a part
// are refused.
bool isNumberPart(const QString& part) {
    if (part.isEmpty() || part.size() > 4)
        return false;
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QString formatDate(const QString& pattern, const QDate& date) {
    const QLocale locale = regionalLocale();
    QString text;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(c, i + 1);
            // A quote with no closing partner takes the rest of the pattern as literal text.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            text += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar field = c.toLower();
        qsizetype count = 1;
        while (i + count < pattern.size() && pattern.at(i + count).toLower() == field)
            ++count;
        if (field == QLatin1Char('d'))
            text += dayField(count, date, locale);
        else if (field == QLatin1Char('m'))
            text += monthField(count, date, locale);
        else if (field == QLatin1Char('y'))
            text += yearField(count, date);
        else
            text += pattern.mid(i, count);
        i += count;
    }
    return text;
}

QString formatShortDate(const QDate& date) {
    return regionalLocale().toString(date, QLocale::ShortFormat);
}

QDate readShortDate(const QString& text) {
    const ShortDateLayout layout = shortDateLayout(regionalLocale());
    QStringList parts = text.trimmed().split(layout.separator);
    for (QString& part : parts)
        part = part.trimmed();
    const bool withYear = parts.size() == 3;
    // With two parts the year is dropped from the order, so "14.05" in a "dmy" locale reads day 14
    // and month 5 of today's year.
    const QString order = withYear ? layout.order : QString(layout.order).remove(QLatin1Char('y'));
    const auto invalid = [&text] { return ConvertError(osText(OsText::NotADate).arg(text)); };
    // The size check also refuses text when the locale format lacks one of the three fields.
    if ((parts.size() != 2 && parts.size() != 3) || order.size() != parts.size())
        throw invalid();
    int day = 0, month = 0, year = today().year();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!isNumberPart(parts.at(i)))
            throw invalid();
        const int value = parts.at(i).toInt();
        if (order.at(i) == QLatin1Char('d'))
            day = value;
        else if (order.at(i) == QLatin1Char('m'))
            month = value;
        else
            year = parts.at(i).size() <= 2 ? windowedYear(value) : value;
    }
    // encodeDate's error is replaced by one that names the typed text, so "31.02.2024" fails as
    // not a date.
    try {
        return encodeDate(year, month, day);
    } catch (const ConvertError&) {
        throw invalid();
    }
}

} // namespace tz::os
