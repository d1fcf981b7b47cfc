/*
 * Returns the application's config directory under XDG_CONFIG_HOME, or under ~/.config when that
 * variable is unset or empty.
 */
#include "platform/os/ConfigDir.h"

#include <QDir>

namespace tz::os {

QString configDir() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/talerzan");
}

} // namespace tz::os
