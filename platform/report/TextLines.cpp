/*
 * Breaks text into lines with QTextLayout on a fixed 1200 dpi image and converts each line's
 * height and width back to millimetres. Line breaks in the text become Unicode line separators so
 * the layout breaks there too.
 */
#include "platform/report/TextLines.h"

#include <QImage>
#include <QTextLayout>

namespace tz::report {
namespace {

constexpr double measureDpi = 1200;
constexpr double mmPerPixel = 25.4 / measureDpi;

// Fonts are measured at printer resolution, where outlines scale linearly.
QPaintDevice* measuringDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // Dots per metre are rounded to nearest, e.g. 1200 / 0.0254 = 47244.09 gives 47244.
        image.setDotsPerMeterX(int(measureDpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(measureDpi / 0.0254 + 0.5));
        return image;
    }();
    return &device;
}

} // namespace

TextLines breakText(const QString& text, const ReportFont& font, double width) {
    QString flowing = text;
    // \r\n is replaced first, so a two-character break becomes one separator rather than two.
    flowing.replace("\r\n", QChar(QChar::LineSeparator)).replace('\n', QChar(QChar::LineSeparator));
    QTextLayout layout(flowing, toQFont(font), measuringDevice());
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);

    TextLines result;
    // With a width of 0, the line is practically unbounded and only separators break it; e.g. 50
    // mm is 50 / (25.4 / 1200) ≈ 2362 pixels.
    const double widthPixels = width > 0 ? width / mmPerPixel : 1e9;
    double top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPixels);
        const double height = line.height() * mmPerPixel;
        QString piece = flowing.mid(line.textStart(), line.textLength());
        // Trailing spaces and the separator are dropped from the stored text, but top still
        // advances by the line's full height.
        while (!piece.isEmpty() && (piece.back().isSpace() || piece.back() == QChar::LineSeparator))
            piece.chop(1);
        const double lineWidth = line.naturalTextWidth() * mmPerPixel;
        result.naturalWidth = std::max(result.naturalWidth, lineWidth);
        result.lines.push_back({piece, top, height});
        top += height;
    }
    layout.endLayout();
    return result;
}

} // namespace tz::report
