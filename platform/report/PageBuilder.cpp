/*
 * Lays bands down a page from the top margin, moving a vertical cursor down by each band's height,
 * and turns each band and its enabled items into fill, line and text steps on the page being
 * built. A caller checks fits before placing a band, calls newPage to start a page and calls
 * finish to hand the last page to the output. fits is false until a page has started, so the first
 * band always needs a newPage.
 */
#include "platform/report/PageBuilder.h"

#include "platform/report/Report.h"
#include "platform/report/TextLines.h"

namespace tz::report {
namespace {

constexpr double kRoomBeforeRightLine = 1.0; // mm

PageOp fill(const QRectF& rect) {
    PageOp op;
    op.kind = PageOp::Kind::Fill;
    op.rect = rect;
    return op;
}

PageOp line(const QPointF& from, const QPointF& to) {
    PageOp op;
    op.kind = PageOp::Kind::Line;
    op.line = QLineF(from, to);
    return op;
}

} // namespace

PageBuilder::PageBuilder(const PageSetup& setup, PreparedReport& output) : m_setup(setup), m_output(output) {
    m_output.paperSize = setup.paper;
}

bool PageBuilder::fits(double height) const {
    // The 1e-9 lets a band that ends exactly at the bottom margin fit despite rounding.
    return m_started && m_y + height <= m_setup.paper.height() - m_setup.bottomMargin + 1e-9;
}

void PageBuilder::newPage() {
    // Starting a page first hands over any page in progress, so no built page is dropped between
    // calls.
    finish();
    m_started = true;
    m_y = m_setup.topMargin;
}

void PageBuilder::finish() {
    if (!m_started)
        return;
    m_output.pages.push_back(m_page);
    // push_back encodes the page into the output, so its steps can be cleared and the same
    // PreparedPage reused.
    m_page.ops.clear();
    m_started = false;
}

void PageBuilder::place(const Band& band, const ItemContext& context) {
    PreparedPage& page = m_page;
    for (const auto& item : band.items())
        if (item->isEnabled())
            placeItem(*item, band, context, page);
    // Each band gets a frame of four lines across the full content width, added after its items so
    // the frame is drawn over their fills.
    const QRectF frame(m_setup.leftMargin, m_y, m_setup.contentWidth(), band.height());
    page.ops.push_back(line(frame.topLeft(), frame.topRight()));
    page.ops.push_back(line(frame.topRight(), frame.bottomRight()));
    page.ops.push_back(line(frame.bottomRight(), frame.bottomLeft()));
    page.ops.push_back(line(frame.bottomLeft(), frame.topLeft()));
    m_y += band.height();
}

void PageBuilder::placeItem(const Item& item, const Band& band, const ItemContext& context,
                            PreparedPage& page) {
    const Geometry& g = item.geometry();
    const ReportFont& font = item.ownFont() ? *item.ownFont() : band.font();
    const TextLines text = breakText(item.text(context), font, g.width);
    // A box sized to its text leaves room before its right line, so the text never runs into it.
    const double sizedWidth = text.naturalWidth + (item.hasRightLine() ? kRoomBeforeRightLine : 0);
    // A width or height of zero or less means the box is sized: its width comes from the text and
    // its height runs to the band's bottom. For example, g.y 2 in a band 8 high gives a height of
    // 6.
    const QRectF box(m_setup.leftMargin + g.x, m_y + g.y, g.width > 0 ? g.width : sizedWidth,
                     g.height > 0 ? g.height : band.height() - g.y);

    if (!item.isTransparent())
        page.ops.push_back(fill(box));
    for (const TextLine& piece : text.lines) {
        // Only whole lines are printed, but the first always is, cut at the box's bottom if it must be.
        const bool first = &piece == &text.lines.front();
        if (!first && piece.top + piece.height > box.height() + 1e-9)
            break;
        if (piece.text.isEmpty())
            continue;
        PageOp op;
        op.kind = PageOp::Kind::Text;
        op.rect = QRectF(box.left(), box.top() + piece.top, box.width(), piece.height);
        if (piece.top + piece.height > box.height())
            op.clip = box;
        op.font = font;
        op.text = piece.text;
        op.alignment = item.alignment();
        page.ops.push_back(std::move(op));
    }
    if (item.hasRightLine())
        page.ops.push_back(line(box.topRight(), box.bottomRight()));
}

} // namespace tz::report
