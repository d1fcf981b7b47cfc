/*
 * Draws prepared pages, whose steps are in millimetres, onto any Qt paint device by scaling them
 * with the device's logical resolution. The same drawing path serves preview images, PDF files and
 * printers. The paper is laid out in millimetres with no margins. Each paged output draws an
 * inclusive, zero-based range of pages and starts a new device page before every page but the
 * first.
 */
#include "platform/report/PageRenderer.h"

#include "platform/report/TextFit.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>

namespace tz::report {
namespace {

// Where a line of that width starts in its box.
qreal lineStart(const QRectF& box, qreal width, Alignment alignment) {
    switch (alignment) {
    case Alignment::Centre:
        // For example, a box at 10 that is 50 wide, holding text 30 wide, starts the text at 10 +
        // 10 = 20.
        return box.left() + (box.width() - width) / 2;
    case Alignment::Right:
        return box.right() - width;
    case Alignment::Left:
        break;
    }
    return box.left();
}

QPageLayout paperLayout(const PreparedReport& report) {
    return QPageLayout(QPageSize(report.paperSize, QPageSize::Millimeter), QPageLayout::Portrait, {},
                       QPageLayout::Millimeter);
}

// Pages are drawn in millimetres from the paper's corner, so the printable area must start there.
bool paintPages(const PreparedReport& report, QPagedPaintDevice& device, int fromPage, int toPage) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int index = fromPage; index <= toPage; ++index) {
        if (index > fromPage)
            device.newPage();
        paintPage(painter, report.pages[index]);
    }
    return painter.end();
}

} // namespace

void paintPage(QPainter& painter, const PreparedPage& page) {
    // Converts millimetres to device pixels: at 1200 dpi one millimetre is about 47.24 pixels.
    const double scale = painter.device()->logicalDpiX() / 25.4;
    const auto px = [scale](const QRectF& mm) {
        return QRectF(mm.left() * scale, mm.top() * scale, mm.width() * scale, mm.height() * scale);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Lines are 0.2 mm wide on every device.
    QPen pen(Qt::black, 0.2 * scale);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const ReportFont* currentFont = nullptr;
    std::optional<TextFitter> fitter;
    bool drawsNarrower = false;
    for (const PageOp& op : page.ops) {
        switch (op.kind) {
        case PageOp::Kind::Fill:
            // Fills are white, so they cover whatever earlier steps drew under the box.
            painter.fillRect(px(op.rect), Qt::white);
            break;
        case PageOp::Kind::Line:
            painter.drawLine(QLineF(op.line.p1() * scale, op.line.p2() * scale));
            break;
        case PageOp::Kind::Text: {
            const QRectF box = px(op.rect);
            // The fitter is rebuilt only when a text step's font differs from the previous text
            // step's font; currentFont points into page.ops, which stays alive for the whole loop.
            if (!currentFont || *currentFont != op.font) {
                fitter.emplace(toQFont(op.font), painter.device());
                painter.setFont(fitter->font());
                currentFont = &op.font;
                drawsNarrower = false;
            }
            const FittedText text = fitter->fit(op.text, box.width());
            // When fit supplies a narrower font, this line is drawn in it, and the base font is
            // restored on the next line that needs none.
            if (text.narrower) {
                painter.setFont(*text.narrower);
                drawsNarrower = true;
            } else if (drawsNarrower) {
                painter.setFont(fitter->font());
                drawsNarrower = false;
            }
            if (!op.clip.isNull())
                painter.setClipRect(px(op.clip));
            // The text is placed on its baseline, which is the box top plus the font's ascent.
            painter.drawText(QPointF(lineStart(box, text.width, op.alignment), box.top() + text.ascent),
                             op.text);
            if (!op.clip.isNull())
                painter.setClipping(false);
            break;
        }
        }
    }
    painter.restore();
}

QImage pageImage(const PreparedReport& report, int pageIndex, double pixelsPerMm) {
    // Adding 0.5 rounds to the nearest pixel, so A4 at 4 pixels per millimetre gives 840 by 1188.
    const QSize size(int(report.paperSize.width() * pixelsPerMm + 0.5),
                     int(report.paperSize.height() * pixelsPerMm + 0.5));
    QImage image(size, QImage::Format_RGB32);
    // Setting the dots per metre makes the image's logical DPI pixelsPerMm times 25.4, so the
    // scale in paintPage comes back as pixelsPerMm.
    image.setDotsPerMeterX(int(pixelsPerMm * 1000 + 0.5));
    image.setDotsPerMeterY(int(pixelsPerMm * 1000 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, report.pages.at(pageIndex));
    return image;
}

bool writePdf(const PreparedReport& report, const QString& path) {
    if (report.pages.empty())
        return false;
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(paperLayout(report));
    return paintPages(report, writer, 0, report.pageCount() - 1);
}

bool print(const PreparedReport& report, QPrinter& printer) {
    if (report.pages.empty())
        return false;
    printer.setFullPage(true);
    printer.setPageLayout(paperLayout(report));
    int from = 0;
    int to = report.pageCount() - 1;
    // The printer counts pages from 1 and uses 0 for unset; for example, pages 3 to 5 of a 4-page
    // report become indices 2 to 3.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage() - 1;
        to = std::min(to, printer.toPage() > 0 ? printer.toPage() - 1 : to);
    }
    // A start past the last page, such as page 7 of 4, prints nothing.
    if (from > to)
        return false;
    return paintPages(report, printer, from, to);
}

bool printWithDialog(const PreparedReport& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(paperLayout(report));
    // The range is at least 1, so the dialog stays valid for an empty report; print then returns
    // false.
    printer.setFromTo(1, std::max(1, report.pageCount()));
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(1, report.pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return print(report, printer);
}

} // namespace tz::report
