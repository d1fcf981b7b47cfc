/*
 * Converts doubles to and from text using the regional decimal point and group separator. Both
 * formatters round through decimalOf into significant digits and an exponent, then write the
 * result either in scientific form or in full through fixedOf. sign adds a minus only when some
 * shown digit is nonzero, so a value that rounds to zero never shows "-0". readNumber copies the
 * typed text into C-locale notation character by character and lets QLocale::c() do the
 * conversion.
 */
#include "platform/os/NumberFormat.h"

#include "platform/os/Errors.h"
#include "platform/os/OsTexts.h"
#include "platform/os/RegionalLocale.h"

#include <algorithm>
#include <cmath>

namespace tz::os {

namespace {

// |value| rounded to `significant` digits: the digits without trailing zeros and the decimal
// exponent of the first one.
struct Decimal {
    QString digits;
    int exponent = 0;
};

// Example: -1234.5 with 15 significant digits gives "1.23450000000000e+03", so the digits become
// "12345" after trimming and the exponent is 3.
Decimal decimalOf(double value, int significant) {
    const QString text = QString::number(std::fabs(value), 'e', significant - 1);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    Decimal decimal{text.left(e).remove(QLatin1Char('.')), text.mid(e + 1).toInt()};
    // The size check keeps a lone "0" from being trimmed to nothing.
    while (decimal.digits.size() > 1 && decimal.digits.endsWith(QLatin1Char('0')))
        decimal.digits.chop(1);
    return decimal;
}

// For example, -0.004 shown with 2 decimals rounds to digits "000" and is printed as "0.00" with
// no sign.
QString sign(double value, const QString& digits) {
    const bool allZero =
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == QLatin1Char('0'); });
    return value < 0 && !allZero ? QStringLiteral("-") : QString();
}

QString nonFinite(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Digits "15" with exponent 20 and a comma point give "1,5E20"; a single digit gets no point.
QString scientific(double value, const Decimal& decimal, const QString& point) {
    QString text = sign(value, decimal.digits) + decimal.digits.left(1);
    if (decimal.digits.size() > 1)
        text += point + decimal.digits.mid(1);
    return text + QLatin1Char('E') + QString::number(decimal.exponent);
}

// Integer and fraction digits of a decimal written out in full.
struct Fixed {
    QString integer;
    QString fraction;
};

// Digits "15" with exponent -7 give integer "0" and fraction "00000015". Digits "1" with exponent
// 2 give "100", padded to three integer digits, with no fraction.
Fixed fixedOf(const Decimal& decimal) {
    if (decimal.exponent < 0)
        return {QStringLiteral("0"), QString(-decimal.exponent - 1, QLatin1Char('0')) + decimal.digits};
    const qsizetype integerDigits = decimal.exponent + 1;
    return {decimal.digits.left(integerDigits).leftJustified(integerDigits, QLatin1Char('0')),
            decimal.digits.mid(integerDigits)};
}

// Separators are inserted from the right, every three digits: "1234567" becomes "1 234 567" with a
// space separator.
QString grouped(const QString& integer, const QString& separator) {
    QString text = integer;
    for (qsizetype at = text.size() - 3; at > 0; at -= 3)
        text.insert(at, separator);
    return text;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString formatGeneral(double value) {
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0)
        return QStringLiteral("0");
    const QString point = regionalLocale().decimalPoint();
    const Decimal decimal = decimalOf(value, 15);
    // Decimal exponents from -5 to 14 are written out in full; all others switch to scientific
    // form.
    if (decimal.exponent < -5 || decimal.exponent >= 15)
        return scientific(value, decimal, point);
    const Fixed fixed = fixedOf(decimal);
    const QString text = fixed.fraction.isEmpty() ? fixed.integer : fixed.integer + point + fixed.fraction;
    return sign(value, decimal.digits) + text;
}

QString formatNumber(double value, int precision, int digits) {
    if (!std::isfinite(value))
        return nonFinite(value);
    precision = std::clamp(precision, 1, 17);
    digits = std::clamp(digits, 0, 18);
    const QLocale locale = regionalLocale();
    Fixed fixed;
    // The value is first rounded to `digits` decimals. Only when that shows more than `precision`
    // significant digits is it rounded again to `precision`.
    const QString rounded = QString::number(std::fabs(value), 'f', digits);
    const qsizetype point = rounded.indexOf(QLatin1Char('.'));
    fixed.integer = point < 0 ? rounded : rounded.left(point);
    fixed.fraction = point < 0 ? QString() : rounded.mid(point + 1);
    const QString all = fixed.integer + fixed.fraction;
    const qsizetype leadingZeros =
        std::find_if(all.begin(), all.end(), [](QChar c) { return c != QLatin1Char('0'); }) - all.begin();
    // Example: 123.456 with precision 4 and 2 digits gives "12346", which has 5 significant
    // digits. It is re-rounded to "1235" with exponent 2, and the fraction "5" is padded to "50",
    // giving "123,50".
    if (all.size() - leadingZeros > precision) {
        const Decimal decimal = decimalOf(value, precision);
        // For example, 123456 with precision 3 cannot keep its 6 integer digits, so it shows
        // "1,23E5".
        if (decimal.exponent + 1 > precision)
            return scientific(value, decimal, locale.decimalPoint());
        fixed = fixedOf(decimal);
        fixed.fraction = fixed.fraction.leftJustified(digits, QLatin1Char('0'));
    }
    QString text = grouped(fixed.integer, locale.groupSeparator());
    if (digits > 0)
        text += locale.decimalPoint() + fixed.fraction;
    return sign(value, fixed.integer + fixed.fraction) + text;
}

// Example: Polish "  -1,5e3 " is copied as "-1.5e3". The regional point may be more than one
// character; a digit is needed on at least one side of it, so ",5" and "5," pass but "," alone is
// rejected.
double readNumber(const QString& text) {
    const QString point = regionalLocale().decimalPoint();
    const auto invalid = [&text] { return ConvertError(osText(OsText::NotANumber).arg(text)); };
    QString plain; // the number in the C locale's notation
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text.at(i) == QLatin1Char(' '))
            ++i;
    };
    const auto takeSign = [&] {
        if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            plain += text.at(i++);
    };
    const auto takeDigits = [&] {
        const qsizetype start = i;
        while (i < text.size() && isDigit(text.at(i)))
            plain += text.at(i++);
        return i - start;
    };
    skipBlanks();
    takeSign();
    qsizetype mantissaDigits = takeDigits();
    if (QStringView(text).mid(i).startsWith(point)) {
        i += point.size();
        plain += QLatin1Char('.');
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0)
        throw invalid();
    // "e" and "E" are both accepted, but the exponent must have digits: "1e" and "1e+" are
    // rejected.
    if (i < text.size() && text.at(i).toLower() == QLatin1Char('e')) {
        ++i;
        plain += QLatin1Char('e');
        takeSign();
        if (takeDigits() == 0)
            throw invalid();
    }
    skipBlanks();
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // Leftover characters, such as a thousands separator, leave i short of the end and are
    // rejected, as is a value too large to be finite.
    if (i != text.size() || !ok || !std::isfinite(value))
        throw invalid();
    return value;
}

double finiteResult(double value) {
    if (!std::isfinite(value))
        throw ConvertError(osText(OsText::NotFinite));
    return value;
}

} // namespace tz::os
