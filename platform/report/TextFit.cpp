#include "platform/report/TextFit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace tz::report {
namespace {

// Percent of the normal width below which letters stop reading as themselves; the size gives way instead.
constexpr int kNarrowest = 60;
constexpr int kAttempts = 4;

FittedText measured(const QString& text, const QFont& font, QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    return {font, metrics.horizontalAdvance(text), metrics.ascent()};
}

// Fonts come in whole pixels of the device, so a smaller size is one of those.
QFont smaller(const QFont& font, double factor, QPaintDevice* device) {
    const double pointsPerPixel = 72.0 / device->logicalDpiY();
    const double pixels = std::max(1.0, std::floor(font.pointSizeF() / pointsPerPixel * factor));
    QFont result = font;
    result.setPointSizeF(pixels * pointsPerPixel);
    return result;
}

} // namespace

FittedText fitText(const QString& text, const QFont& font, qreal width, QPaintDevice* device) {
    FittedText fitted = measured(text, font, device);
    if (fitted.width <= width)
        return fitted;
    QFont narrower = font;
    if (width / fitted.width * 100 < kNarrowest) {
        narrower = smaller(font, width / fitted.width * 100 / kNarrowest, device);
        fitted = measured(text, narrower, device);
    }
    // Condensed advances do not scale exactly, so the stretch steps down until the text fits.
    int stretch = std::min(100, int(std::floor(width / fitted.width * 100)));
    for (int attempt = 0; attempt < kAttempts && fitted.width > width && stretch > 0; ++attempt, --stretch) {
        narrower.setStretch(stretch);
        fitted = measured(text, narrower, device);
    }
    return fitted;
}

} // namespace tz::report
