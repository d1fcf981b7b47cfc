#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace tz::report {

// A line of text as it draws on one device, in that device's pixels.
struct FittedText {
    QFont font;
    qreal width = 0;
    qreal ascent = 0;
};

// The text in its font when it fits the width; otherwise in that font condensed, and below a readable
// condensing also made smaller, just enough to fit. Measured with the device's own metrics, since a
// screen and a printer round glyph advances differently.
FittedText fitText(const QString& text, const QFont& font, qreal width, QPaintDevice* device);

} // namespace tz::report
