/*
 * Sets the TMP environment variable of this process to the given folder.
 */
#include "app/shell/UstawZmiennaTmp.h"

#include "platform/os/Environment.h"

void UstawZmiennaTmp(const QString& folder) {
    tz::os::setEnvironmentVariable(QStringLiteral("TMP"), folder);
}
