#pragma once

#include "platform/db/FieldDef.h"
#include "platform/db/Table.h"

#include <QString>

// The side table TowaryRaport: copies of the purchase lines in view, in the columns of the purchase
// report, for use outside the program.

// Its fields in order; no key, no index, none required.
const tz::db::FieldDefs& sideTableFields();

// The word the side table holds for a price comparison code: "+" "Wyższa", "-" "Niższa", "0" "Równa";
// any other code, the empty one included, gives the empty text.
QString referencePriceWord(const QString& code);

// The purchase line's fields that the side table takes ("A;B"): those of the same names, in the side
// table's order.
QString purchaseFieldsOfSideTable();

// Adds purchase lines, each given as the values of purchaseFieldsOfSideTable(), to the open side
// table: a row inserted at its current position, filled and posted.
class SideTableRows {
public:
    explicit SideTableRows(tz::db::Table& sideTable);
    void add(const std::vector<tz::db::Value>& line);

private:
    enum class Conversion { InvoiceMark, PriceWord, Number, Day, Text };
    struct Target {
        tz::db::Field* field;
        Conversion conversion;
    };
    tz::db::Table& m_sideTable;
    std::vector<Target> m_targets; // in the order of sideTableFields()
};

// Records in the parameters row whether the side table exists; the parameters table is opened for it
// and closed again.
void recordSideTableExists(bool exists);
