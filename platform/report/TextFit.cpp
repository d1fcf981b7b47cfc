#include "platform/report/TextFit.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace tz::report {
namespace {

// Percent of the normal width below which letters stop reading as themselves; the size gives way instead.
constexpr int kNarrowest = 60;
constexpr int kAttempts = 4;

// Fonts come in whole pixels of the device, so a smaller size is one of those.
QFont smaller(const QFont& font, double factor, QPaintDevice* device) {
    const double pointsPerPixel = 72.0 / device->logicalDpiY();
    const double pixels = std::max(1.0, std::floor(font.pointSizeF() / pointsPerPixel * factor));
    QFont result = font;
    result.setPointSizeF(pixels * pointsPerPixel);
    return result;
}

} // namespace

TextFitter::TextFitter(const QFont& font, QPaintDevice* device)
    : m_font(font, device), m_metrics(m_font, device), m_device(device) {}

FittedText TextFitter::fit(const QString& text, qreal width) const {
    FittedText fitted{m_metrics.horizontalAdvance(text), m_metrics.ascent(), {}};
    if (fitted.width <= width)
        return fitted;
    QFont narrower = m_font;
    const auto measure = [&] {
        const QFontMetricsF metrics(narrower, m_device);
        fitted.width = metrics.horizontalAdvance(text);
        fitted.ascent = metrics.ascent();
    };
    if (width / fitted.width * 100 < kNarrowest) {
        narrower = smaller(m_font, width / fitted.width * 100 / kNarrowest, m_device);
        measure();
    }
    // Condensed advances do not scale exactly, so the stretch steps down until the text fits.
    int stretch = std::min(100, int(std::floor(width / fitted.width * 100)));
    for (int attempt = 0; attempt < kAttempts && fitted.width > width && stretch > 0; ++attempt, --stretch) {
        narrower.setStretch(stretch);
        measure();
    }
    fitted.narrower = narrower;
    return fitted;
}

} // namespace tz::report
