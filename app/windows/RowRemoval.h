#pragma once

#include "platform/db/Table.h"

#include <QString>

// A window's delete button: an empty table is only reported; otherwise the current row goes
// once the user answers yes to the question, and a no cancels whatever the row had pending.
void removeCurrentRowIfConfirmed(tz::db::Table& table, const QString& question);
