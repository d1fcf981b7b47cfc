#pragma once

#include "platform/db/Value.h"
#include "platform/forms/DataGrid.h"

#include <QColor>
#include <QWidget>

// Text colour of a grid row of basic goods or purchase lines: white in a selected or focused cell,
// otherwise black when the net price equals the reference price, red when it is higher, green when
// lower (an empty price is smaller than any number).
QColor priceTextColor(const tz::db::Value& net, const tz::db::Value& reference, bool highlighted);

// Sets the text colour of the cell being drawn from the prices of its own row.
void paintByPrice(tz::forms::DrawCellArgs& cell);

// Sets the text colour of an edit from a net price and its reference price.
void paintEditByPrice(QWidget& edit, const tz::db::Value& net, const tz::db::Value& reference);
