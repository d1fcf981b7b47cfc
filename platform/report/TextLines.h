#pragma once

#include "platform/report/ReportFont.h"

#include <vector>

namespace tz::report {

struct TextLine {
    QString text;
    double top = 0; // mm below the first line's top
    double height = 0;
};

struct TextLines {
    std::vector<TextLine> lines;
    double naturalWidth = 0; // mm, the widest line when nothing wraps
};

// Breaks text at word boundaries to fit the width in millimetres; a width of 0 breaks only at line breaks.
TextLines breakText(const QString& text, const ReportFont& font, double width);

} // namespace tz::report
