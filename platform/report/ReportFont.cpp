#include "platform/report/ReportFont.h"

#include "platform/forms/Fonts.h"

namespace tz::report {

QFont toQFont(const ReportFont& wanted) {
    QFont font(tz::forms::lookAlikeFamily(wanted.name));
    font.setPointSizeF(wanted.size);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    // Unhinted outlines measure the same on every device, so pages prepared once draw alike everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace tz::report
