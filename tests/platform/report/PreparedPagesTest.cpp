/*
 * Checks that PreparedPages returns every pushed page op for op, with each coordinate compared by
 * its exact bit pattern. The helpers compare rects and whole pages and build text ops. The test
 * fills one page with awkward values and another with many rows, leaves an empty page between
 * them, and reads all three back by index, by at() and by iteration.
 */
#include "platform/report/PreparedPages.h"

#include <bit>
#include <gtest/gtest.h>

using namespace tz::report;

namespace {

// Comparing bit patterns instead of using == catches a value that comes back rounded by one unit,
// and tells 0.0 from -0.0.
quint64 bits(double v) {
    return std::bit_cast<quint64>(v);
}

void expectSameRect(const QRectF& a, const QRectF& b, const char* what) {
    EXPECT_EQ(bits(a.x()), bits(b.x())) << what;
    EXPECT_EQ(bits(a.y()), bits(b.y())) << what;
    EXPECT_EQ(bits(a.width()), bits(b.width())) << what;
    EXPECT_EQ(bits(a.height()), bits(b.height())) << what;
}

void expectSamePage(const PreparedPage& got, const PreparedPage& want) {
    ASSERT_EQ(got.ops.size(), want.ops.size());
    for (std::size_t i = 0; i < want.ops.size(); ++i) {
        SCOPED_TRACE(i);
        const PageOp &g = got.ops[i], &w = want.ops[i];
        EXPECT_EQ(g.kind, w.kind);
        EXPECT_EQ(g.alignment, w.alignment);
        expectSameRect(g.rect, w.rect, "rect");
        expectSameRect(g.clip, w.clip, "clip");
        // The line's two end points go through the same bitwise rect check by being packed into a
        // QRectF.
        expectSameRect(QRectF(g.line.p1(), g.line.p2()), QRectF(w.line.p1(), w.line.p2()), "line");
        EXPECT_EQ(g.font, w.font);
        EXPECT_EQ(g.text, w.text);
        // QString's == treats a null string and an empty one as equal, so nullness is checked on
        // its own.
        EXPECT_EQ(g.text.isNull(), w.text.isNull());
    }
}

PageOp text(const QRectF& rect, const ReportFont& font, const QString& s, Alignment a = Alignment::Left) {
    PageOp op;
    op.kind = PageOp::Kind::Text;
    op.rect = rect;
    op.font = font;
    op.text = s;
    op.alignment = a;
    return op;
}

} // namespace

// Pages are kept packed; every coordinate, font and text must come back exactly, or a preview, a
// print and a saved report would each draw something a little different from what was laid out.
TEST(PreparedPages, EveryStepComesBackExactlyPageByPage) {
    const ReportFont arial{"Arial", 8}, bold{"Times New Roman", 10.5, true, false, true};
    PreparedPage first, second, empty;
    PageOp fill;
    // 0.1 + 0.2 is not exactly 0.3, so the value is correct only if all of its bits are kept.
    fill.rect = QRectF(10, 0.1 + 0.2, 190, 4.8);
    first.ops.push_back(fill);
    PageOp line;
    line.kind = PageOp::Kind::Line;
    // 297/7 has no exact binary form, and 1e-300 lies near the bottom of the double range.
    line.line = QLineF(10, 297.0 / 7, -3.5, 1e-300);
    first.ops.push_back(line);
    first.ops.push_back(text(QRectF(12.25, 14.4, 30, 4.8), arial, "Masło ŻÓŁTE", Alignment::Right));
    PageOp clipped = text(QRectF(12.25, 19.2, 30, 9.6), bold, "0,00", Alignment::Centre);
    clipped.clip = QRectF(12.25, 19.2, 30, 4.8);
    first.ops.push_back(clipped);
    // A null text, an empty text and a 300-character text must each come back as they went in.
    first.ops.push_back(text(QRectF(50, 19.2, 10, 4.8), arial, QString()));
    first.ops.push_back(text(QRectF(60, 19.2, 10, 4.8), bold, QStringLiteral("")));
    first.ops.push_back(text(QRectF(70, 19.2, 10, 4.8), arial, QString(300, u'x')));
    // 200 ops on one page. row % 3 is zero for rows 0, 3, 6…, so those rows get bold and the
    // others get arial.
    for (int row = 0; row < 200; ++row)
        second.ops.push_back(text(QRectF(10, 10 + row * 4.8, 25, 4.8), row % 3 ? arial : bold,
                                  QString::number(row * 1.01, 'f', 2)));

    PreparedPages pages;
    EXPECT_TRUE(pages.empty());
    pages.push_back(first);
    // An empty page between two full ones must keep its place and its zero ops.
    pages.push_back(empty);
    pages.push_back(second);
    ASSERT_EQ(pages.size(), 3);
    expectSamePage(pages[0], first);
    expectSamePage(pages.at(1), empty);
    expectSamePage(pages[2], second);
    // Iteration must visit all three pages. The empty page adds 0, so the total equals the ops of
    // the first and second pages.
    int seen = 0;
    for (const PreparedPage& page : pages)
        seen += int(page.ops.size());
    EXPECT_EQ(seen, int(first.ops.size() + second.ops.size()));
    // at() throws out_of_range on both sides of the valid indexes 0..2.
    EXPECT_THROW(pages.at(3), std::out_of_range);
    EXPECT_THROW(pages.at(-1), std::out_of_range);
}
