#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <optional>

class QPaintDevice;

namespace tz::report {

// A line of text as it draws on one device, in that device's pixels.
struct FittedText {
    qreal width = 0;
    qreal ascent = 0;
    std::optional<QFont> narrower; // only when the text did not fit in its own font
};

// Fits lines of one font into the widths of their boxes on one device. A line that fits keeps its font;
// a wider one draws condensed, and below a readable condensing also smaller, just enough to fit.
// Measured with the device's own metrics: fonts draw in whole device pixels, so one text takes another
// width on a screen than on a printer.
class TextFitter {
public:
    TextFitter(const QFont& font, QPaintDevice* device);

    const QFont& font() const { return m_font; }
    FittedText fit(const QString& text, qreal width) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    QPaintDevice* m_device;
};

} // namespace tz::report
