#pragma once

#include <QString>

namespace tz::os {

// The general number form: the shortest text that shows the value rounded to 15 significant
// digits, with the regional decimal separator and no thousands separators ("12,2", "10", "0").
// Values from 0.00001 up to 15 integer digits are written out; others in scientific form
// ("1E20", "1,5E-7").
QString formatGeneral(double value);

// The number form: rounded to `digits` decimals and at most `precision` significant digits,
// with regional thousands separators between every three integer digits and exactly `digits`
// decimals (12345.5 with precision 10 and 2 digits gives "12 345,50" in Polish). A value with
// more integer digits than `precision` falls back to the scientific form of formatGeneral.
QString formatNumber(double value, int precision, int digits);

// Reads a number typed with the regional settings: optional blanks, an optional sign, digits
// with at most one regional decimal separator, an optional exponent ("E", optional sign,
// digits), optional blanks. Thousands separators are not allowed. Raises ConvertError
// ("'text' nie jest poprawną liczbą") for any other text, the empty one included.
double readNumber(const QString& text);

// The result of a computation when it is a finite number; an overflow or an undefined result
// raises ConvertError, as a badly typed number does, so that it is never shown or stored.
double finiteResult(double value);

} // namespace tz::os
