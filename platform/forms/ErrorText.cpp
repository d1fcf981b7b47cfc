/*
 * Returns what() as the text the user reads. For a ShowableError with a detail, it also prints
 * both to standard error, with each line of the detail indented two spaces.
 */
#include "platform/forms/ErrorText.h"

#include "platform/os/ShowableError.h"

#include <cstdio>

namespace tz::forms {

namespace {

QString detailOf(const std::exception& error) {
    // Other exceptions carry no detail, so nothing is printed for them.
    if (const auto* shown = dynamic_cast<const tz::os::ShowableError*>(&error))
        return shown->detail();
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
