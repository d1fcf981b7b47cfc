/*
 * Keeps one process-wide locale override in a function-local static. regionalLocale returns it
 * when set and Qt's system locale otherwise, and setRegionalLocale replaces or clears it.
 */
#include "platform/os/RegionalLocale.h"

#include <optional>

namespace tz::os {

namespace {

std::optional<QLocale>& overridden() {
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QLocale regionalLocale() {
    return overridden().value_or(QLocale::system());
}

void setRegionalLocale(const std::optional<QLocale>& locale) {
    overridden() = locale;
}

} // namespace tz::os
