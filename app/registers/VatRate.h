#pragma once

#include "platform/db/Value.h"

// The rate of a VAT mark as a fraction: a mark of digits only is a percentage ("22" gives 0.22),
// any other mark ("zw", "0k") and an empty one give 0; rounded to the grosz.
double vatRateOfMark(const tz::db::Value& mark);
