#pragma once

#include <QFont>
#include <QString>

namespace tz::report {

// A font as a layout names it ("Times New Roman"); drawn with the installed look-alike of that face.
struct ReportFont {
    QString name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFont&) const = default;
};

QFont toQFont(const ReportFont& wanted);

} // namespace tz::report
