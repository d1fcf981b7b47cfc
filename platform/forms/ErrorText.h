#pragma once

#include <QString>
#include <exception>

namespace tz::forms {

// The text the user reads for an error that reached a box; the English detail that the engine or
// the system gave with it goes to standard error, for support.
QString errorText(const std::exception& error);

} // namespace tz::forms
