#pragma once

#include "platform/db/FieldDef.h"
#include "platform/db/Table.h"

#include <QString>

// The side table TowaryRaport: copies of the purchase lines in view, in the columns of the purchase
// report, for use outside the program.

// Its fields in order; no key, no index, none required.
const tz::db::FieldDefs& polaTablicyRaportu();

// The word the side table holds for a price comparison code: "+" "Wyższa", "-" "Niższa", "0" "Równa";
// any other code, the empty one included, gives the empty text.
QString slowoCenyReferencyjnej(const QString& kod);

// Fills the side table's row being inserted from the purchase line the cursor stands on.
void przepiszTowar(const tz::db::Table& towary, tz::db::Table& raport);

// Records in the parameters row whether the side table exists; the parameters table is opened for it
// and closed again.
void zapiszCzyJestTablicaRaportu(bool jest);
