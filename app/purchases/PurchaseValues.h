#pragma once

#include "platform/db/Table.h"
#include "platform/db/Value.h"

#include <QString>

// The values of a purchase line.

// Money arithmetic on field values: formed with a 64-bit significand and kept as a double; an empty
// operand gives an empty result.
tz::db::Value moneyProduct(const tz::db::Value& a, const tz::db::Value& b);
tz::db::Value moneySum(const tz::db::Value& a, const tz::db::Value& b);
tz::db::Value moneyDifference(const tz::db::Value& a, const tz::db::Value& b);

// Writes the value into the line's field, reads it back, brings it to the grosz and writes it again;
// an empty value raises the conversion error when it is read back.
void writeRounded(tz::db::Table& line, const QString& field, const tz::db::Value& value);

// "+" when the reference price is above the net price, "0" when equal, "-" below or empty.
QString priceComparisonCode(const tz::db::Value& net, const tz::db::Value& reference);
