#pragma once

#include "platform/db/Table.h"

bool isEditing(const tz::db::Table& table);

// Posts the row and flushes the table's cursor to disk; a failing flush raises the engine's error.
void postAndFlush(tz::db::Table& table);
