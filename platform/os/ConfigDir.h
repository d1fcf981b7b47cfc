#pragma once

#include <QString>

namespace tz::os {

// ${XDG_CONFIG_HOME:-$HOME/.config}/talerzan; the folder is not created here.
QString configDir();

} // namespace tz::os
