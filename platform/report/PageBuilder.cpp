#include "platform/report/PageBuilder.h"

#include "platform/report/Report.h"
#include "platform/report/TextLines.h"

namespace tz::report {
namespace {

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

PageBuilder::PageBuilder(const PageSetup& setup, PreparedReport& output) : setup_(setup), output_(output) {
    output_.paperSize = setup.paper;
}

bool PageBuilder::fits(double height) const {
    return started_ && y_ + height <= setup_.paper.height() - setup_.bottomMargin + 1e-9;
}

void PageBuilder::newPage() {
    finish();
    started_ = true;
    y_ = setup_.topMargin;
}

void PageBuilder::finish() {
    if (!started_)
        return;
    output_.pages.push_back(page_);
    page_.ops.clear();
    started_ = false;
}

void PageBuilder::place(const Band& band, const ItemContext& context) {
    PreparedPage& page = page_;
    for (const auto& item : band.items())
        if (item->isEnabled())
            placeItem(*item, band, context, page);
    const QRectF frame(setup_.leftMargin, y_, setup_.contentWidth(), band.height());
    page.ops.push_back(line(frame.topLeft(), frame.topRight()));
    page.ops.push_back(line(frame.topRight(), frame.bottomRight()));
    page.ops.push_back(line(frame.bottomRight(), frame.bottomLeft()));
    page.ops.push_back(line(frame.bottomLeft(), frame.topLeft()));
    y_ += band.height();
}

void PageBuilder::placeItem(const Item& item, const Band& band, const ItemContext& context,
                            PreparedPage& page) {
    const Geometry& g = item.geometry();
    const ReportFont& font = item.ownFont() ? *item.ownFont() : band.font();
    const TextLines text = breakText(item.text(context), font, g.width);
    const QRectF box(setup_.leftMargin + g.x, y_ + g.y, g.width > 0 ? g.width : text.naturalWidth,
                     g.height > 0 ? g.height : band.height() - g.y);

    if (!item.isTransparent())
        page.ops.push_back(fill(box));
    for (const TextLine& piece : text.lines) {
        if (piece.top >= box.height())
            break;
        if (piece.text.isEmpty())
            continue;
        PageOp op;
        op.kind = PageOp::Kind::Text;
        op.rect = QRectF(box.left(), box.top() + piece.top, box.width(), piece.height);
        if (piece.top + piece.height > box.height() || piece.width > box.width())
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
