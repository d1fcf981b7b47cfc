#pragma once

#include "platform/forms/DataEdit.h"

// When `ticked` and the symbol's table is being edited: the symbol edit's text goes into the name
// edit and into the name's field.
void copySymbolToName(const tz::forms::DataEdit& symbol, tz::forms::DataEdit& name, bool ticked);
