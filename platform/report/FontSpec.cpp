#include "platform/report/FontSpec.h"

#include <QHash>

namespace tz::report {

QString installedFamily(const QString& name) {
    // Metric twins where they exist, so that text wraps where the layouts were designed to wrap.
    static const QHash<QString, QString> lookAlikes = {
        {"times new roman", "Liberation Serif"}, {"arial", "Liberation Sans"},
        {"courier new", "Liberation Mono"},      {"ms sans serif", "Liberation Sans"},
        {"small fonts", "DejaVu Sans"},
    };
    return lookAlikes.value(name.toLower(), name);
}

QFont toQFont(const FontSpec& spec) {
    QFont font(installedFamily(spec.name));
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
