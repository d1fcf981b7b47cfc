#pragma once

#include <QString>

namespace tz::os {

// Sets a variable of this process's environment; false when the system refuses.
bool setEnvironmentVariable(const QString& name, const QString& value);

} // namespace tz::os
