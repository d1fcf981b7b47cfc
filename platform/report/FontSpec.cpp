#include "platform/report/FontSpec.h"

#include "platform/forms/Fonts.h"

namespace tz::report {

QFont toQFont(const FontSpec& spec) {
    QFont font(tz::forms::lookAlikeFamily(spec.name));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Unhinted outlines measure the same on every device, so pages prepared once draw alike everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace tz::report
