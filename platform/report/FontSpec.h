#pragma once

#include <QFont>
#include <QString>

namespace tz::report {

// A font as a layout names it; the family is resolved to an installed look-alike only when drawn.
struct FontSpec {
    QString name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The installed face that stands in for a Windows font name ("Times New Roman" -> Liberation Serif).
QString installedFamily(const QString& name);

QFont toQFont(const FontSpec& spec);

} // namespace tz::report
