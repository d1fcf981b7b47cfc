/*
 * Converts text to OEM bytes; empty text returns an empty array without calling the converter.
 */
#include "aliassetup/AnsiNaOem.h"

#include "platform/os/CodePage.h"

QByteArray AnsiNaOem(const QString& text) {
    if (text.isEmpty())
        return {};
    return tz::os::toOem(text);
}
