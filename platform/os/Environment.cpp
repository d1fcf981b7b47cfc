#include "platform/os/Environment.h"

#include <QtGlobal>

namespace tz::os {

// Name and value are converted with the local 8-bit encoding before they are passed to qputenv.
bool setEnvironmentVariable(const QString& name, const QString& value) {
    return qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}

} // namespace tz::os
