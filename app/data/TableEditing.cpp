/*
 * Tests whether a table is mid-edit or mid-insert, and posts a row then flushes it to disk.
 */
#include "app/data/TableEditing.h"

#include "platform/db/Dbi.h"

bool isEditing(const tz::db::Table& table) {
    return table.state() == tz::db::DataSetState::Edit || table.state() == tz::db::DataSetState::Insert;
}

void postAndFlush(tz::db::Table& table) {
    table.post();
    tz::db::Check(tz::db::DbiSaveChanges(&table));
}
