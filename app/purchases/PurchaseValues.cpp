/*
 * Money arithmetic, rounding and price comparison for purchase-line field values. The three
 * arithmetic functions share one template. It returns an empty Value when either operand is null.
 * Otherwise it combines both as long double and narrows the result back into a double Value.
 * writeRounded stores a value, rereads it, rounds it and stores it again.
 */
#include "app/purchases/PurchaseValues.h"

#include "app/registers/ZaokraglijDoGroszy.h"

using tz::db::Value;

namespace {

template <class Op> Value extended(const Value& a, const Value& b, Op op) {
    if (a.isNull() || b.isNull())
        return Value();
    return Value(static_cast<double>(op(static_cast<long double>(a.toDouble()), b.toDouble())));
}

} // namespace

Value moneyProduct(const Value& a, const Value& b) {
    return extended(a, b, [](long double x, long double y) { return x * y; });
}

Value moneySum(const Value& a, const Value& b) {
    return extended(a, b, [](long double x, long double y) { return x + y; });
}

Value moneyDifference(const Value& a, const Value& b) {
    return extended(a, b, [](long double x, long double y) { return x - y; });
}

void writeRounded(tz::db::Table& line, const QString& field, const Value& value) {
    line.setFieldValue(field, value);
    double stored = line.fieldValue(field).toDouble();
    ZaokraglijDoGroszy(stored);
    line.setFieldValue(field, stored);
}

QString priceComparisonCode(const Value& net, const Value& reference) {
    // The arguments are reference first, so a positive order means the reference is greater. For
    // example, reference 10 and net 8 give "+".
    const int order = Value::compare(reference, net);
    if (order > 0)
        return QStringLiteral("+");
    return order == 0 ? QStringLiteral("0") : QStringLiteral("-");
}
