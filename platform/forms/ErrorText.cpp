#include "platform/forms/ErrorText.h"

#include "platform/db/Errors.h"
#include "platform/os/Errors.h"

#include <cstdio>

namespace tz::forms {

namespace {

QString detailOf(const std::exception& error) {
    if (const auto* engine = dynamic_cast<const tz::db::DatabaseError*>(&error))
        return engine->detail();
    if (const auto* system = dynamic_cast<const tz::os::Error*>(&error))
        return system->detail();
    return QString();
}

} // namespace

QString errorText(const std::exception& error) {
    const QString text = QString::fromUtf8(error.what());
    if (const QString detail = detailOf(error); !detail.isEmpty())
        std::fprintf(
            stderr, "%s\n  %s\n", text.toLocal8Bit().constData(),
            QString(detail).replace(QLatin1Char('\n'), QLatin1String("\n  ")).toLocal8Bit().constData());
    return text;
}

} // namespace tz::forms
