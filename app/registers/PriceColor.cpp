/*
 * Chooses a text colour by comparing a net price with its reference price. paintByPrice reads both
 * prices from the row of the cell being drawn, and paintEditByPrice puts the colour into an edit's
 * palette.
 */
#include "app/registers/PriceColor.h"

#include "platform/forms/Colors.h"

using tz::forms::NamedColor;

QColor priceTextColor(const tz::db::Value& net, const tz::db::Value& reference, bool highlighted) {
    if (highlighted)
        return tz::forms::color(NamedColor::White);
    // Example: net 12 against reference 10 gives red, net 8 gives green, and equal prices give
    // black.
    const int order = tz::db::Value::compare(net, reference);
    if (order == 0)
        return tz::forms::color(NamedColor::Black);
    return tz::forms::color(order > 0 ? NamedColor::Red : NamedColor::Green);
}

void paintByPrice(tz::forms::DrawCellArgs& cell) {
    cell.textColor =
        priceTextColor(cell.value(QStringLiteral("CenaNetto")),
                       cell.value(QStringLiteral("CenaReferencyjna")), cell.selected || cell.focused);
}

void paintEditByPrice(QWidget& edit, const tz::db::Value& net, const tz::db::Value& reference) {
    QPalette palette = edit.palette();
    // An edit is never highlighted, so it always gets black, red or green.
    palette.setColor(QPalette::Text, priceTextColor(net, reference, false));
    edit.setPalette(palette);
}
