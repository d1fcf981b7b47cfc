#pragma once

#include "platform/db/Value.h"

// A text field counts as empty when it is null or holds no characters (a typed text that was wiped
// out again is stored as an empty text).
inline bool isEmptyText(const tz::db::Value& value) {
    return value.isNull() || (value.isText() && value.toString().isEmpty());
}
