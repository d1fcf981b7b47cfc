/*
 * Checks that TextFitter narrows a text only when its natural advance is wider than the width it
 * is given, on a 1200 dpi PDF writer and on two images set to 96 and 300 dpi. Each case compares
 * the reported width with the advance of the font actually drawn. When the text was too wide, the
 * fit must land between 95% and 100% of the width with a stretch below 100. The point size may
 * shrink only in the case marked as beyond the narrowest condensing.
 */
#include "platform/report/TextFit.h"

#include "platform/report/ReportFont.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <gtest/gtest.h>

using namespace tz::report;

namespace {

QImage screen(double pixelsPerMm) {
    QImage image(1, 1, QImage::Format_RGB32);
    // Dots per meter are pixels per millimeter times 1000, rounded to the nearest whole number.
    // For example, 96/25.4 ≈ 3.7795 gives 3780, which Qt reports back as a logical DPI of about
    // 96.
    image.setDotsPerMeterX(int(pixelsPerMm * 1000 + 0.5));
    image.setDotsPerMeterY(int(pixelsPerMm * 1000 + 0.5));
    return image;
}

} // namespace

TEST(TextFit, TooWideTextIsNarrowedJustEnoughOnEveryDevice) {
    QBuffer pdfFile;
    pdfFile.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&pdfFile);
    pdf.setResolution(1200);
    QImage preview = screen(96 / 25.4);
    QImage zoomed = screen(300 / 25.4);

    struct Case {
        QString text;
        ReportFont font;
        double widthMm;
        bool smaller; // beyond the narrowest condensing
    } cases[] = {
        {"99999,99", {"Times New Roman", 8}, 11.9, false},
        {"12345678,90", {"Times New Roman", 8}, 12.7, false},
        {"1000,00", {"Times New Roman", 8}, 6.9, false},
        {"Hurtownia", {"Small Fonts", 7}, 18.5, false},
        {"1000000000,00", {"Times New Roman", 9, true}, 6.9, true},
    };
    for (QPaintDevice* device : {static_cast<QPaintDevice*>(&pdf), static_cast<QPaintDevice*>(&preview),
                                 static_cast<QPaintDevice*>(&zoomed)}) {
        // Millimeter widths become device units through each device's own logical DPI, so one case
        // list serves all three devices.
        const double pixelsPerMm = device->logicalDpiX() / 25.4;
        for (const Case& c : cases) {
            const QFont font = toQFont(c.font);
            const double width = c.widthMm * pixelsPerMm;
            const double natural = QFontMetricsF(font, device).horizontalAdvance(c.text);
            const FittedText fitted = TextFitter(font, device).fit(c.text, width);
            const std::string what = c.text.toStdString() + " at " + std::to_string(device->logicalDpiX());

            // When fit leaves narrower empty, the text is drawn in the original font, and the
            // reported width must equal that font's advance.
            const QFont drawn = fitted.narrower.value_or(font);
            EXPECT_DOUBLE_EQ(fitted.width, QFontMetricsF(drawn, device).horizontalAdvance(c.text)) << what;
            EXPECT_EQ(fitted.narrower.has_value(), natural > width) << what;
            // A text that already fits is not narrowed, so the remaining checks apply only to
            // too-wide texts.
            if (natural <= width)
                continue;
            EXPECT_LE(fitted.width, width) << what;
            EXPECT_GE(fitted.width, 0.95 * width) << what << ": no narrower than needed";
            EXPECT_LT(drawn.stretch(), 100) << what;
            EXPECT_EQ(drawn.pointSizeF() < font.pointSizeF(), c.smaller) << what;
        }
    }
}
