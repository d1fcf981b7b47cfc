/*
 * Helpers that turn a report into a PDF, read its words back, and check where they stand.
 * Positions given to the helpers are millimetres relative to the page margin; the helpers add
 * kMargin and allow kHalfMm of slack. renderPdf produces the PdfDocument that every other function
 * reads by page. Texts of several words are matched word by word along one line with nextOnLine.
 */
#include "ReportPdf.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/Report.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

PdfDocument renderPdf(tz::report::Report& report, const QString& path) {
    // Removing the old file first keeps a failed write from leaving an earlier PDF to be read; a
    // failed write returns an empty document.
    QFile::remove(path);
    if (!tz::report::writePdf(report.prepare(), path))
        return {};
    return readPdf(path);
}

// A word matches when its left edge is within half a millimetre of x, and its top lies from half a
// millimetre above y to 2 mm below it.
bool hasWordAt(const PdfDocument& pdf, int page, const QString& text, double x, double y) {
    for (const PdfWord& word : pdf.onPage(page))
        if (word.text == text && std::abs(word.left - (kMargin + x)) < kHalfMm &&
            word.top > kMargin + y - kHalfMm && word.top < kMargin + y + 2)
            return true;
    return false;
}

void expectWordsAt(const PdfDocument& pdf, int page, const std::vector<WordAt>& words) {
    for (const WordAt& w : words)
        EXPECT_TRUE(hasWordAt(pdf, page, w.word, w.x, w.y))
            << w.word.toStdString() << " at " << w.x << ", page " << page;
}

namespace {

// The word nearest to the right of `word` on its line.
const PdfWord* nextOnLine(const std::vector<PdfWord>& words, const PdfWord& word) {
    // Picks the word on the same line, within half a millimetre, that starts at or after this
    // word's right edge and lies furthest left.
    const PdfWord* next = nullptr;
    for (const PdfWord& other : words)
        if (std::abs(other.top - word.top) < kHalfMm && other.left >= word.right - 0.05 &&
            (!next || other.left < next->left))
            next = &other;
    return next;
}

// Left checks only the left edge, so a width of 0 works there; Right checks the right edge against
// x + width, and Centre checks the middle.
bool alignedIn(double left, double right, double x, double width, tz::report::Alignment alignment) {
    switch (alignment) {
    case tz::report::Alignment::Left:
        return std::abs(left - (kMargin + x)) < kHalfMm;
    case tz::report::Alignment::Right:
        return std::abs(right - (kMargin + x + width)) < kHalfMm;
    case tz::report::Alignment::Centre:
        return std::abs((left + right) / 2 - (kMargin + x + width / 2)) < kHalfMm;
    }
    return false;
}

} // namespace

bool hasTextIn(const PdfDocument& pdf, int page, const QString& text, double x, double width, double y,
               tz::report::Alignment alignment) {
    // The text is matched word by word: the first word by its line, each following word as the
    // next one on that line.
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    const std::vector<PdfWord> words = pdf.onPage(page);
    for (const PdfWord& first : words) {
        if (first.text != parts.front() || first.top < kMargin + y - kHalfMm || first.top > kMargin + y + 2)
            continue;
        const PdfWord* last = &first;
        for (qsizetype i = 1; last && i < parts.size(); ++i) {
            last = nextOnLine(words, *last);
            if (last && last->text != parts[i])
                last = nullptr;
        }
        // Alignment is judged on the whole span, from the first word's left edge to the last
        // word's right edge.
        if (last && alignedIn(first.left, last->right, x, width, alignment))
            return true;
    }
    return false;
}

void expectTextsIn(const PdfDocument& pdf, int page, const std::vector<TextIn>& texts) {
    for (const TextIn& t : texts)
        EXPECT_TRUE(hasTextIn(pdf, page, t.text, t.x, t.width, t.y, t.alignment))
            << t.text.toStdString() << " in " << t.x << " + " << t.width << " at " << t.y << ", page "
            << page;
}

// The texts must stand where expected, and each of their words must also lie wholly inside a box
// of the given height.
void expectTextsInsideBoxes(const PdfDocument& pdf, int page, const std::vector<TextIn>& texts,
                            double height) {
    expectTextsIn(pdf, page, texts);
    for (const TextIn& t : texts) {
        const QStringList inside = wordsInside(pdf, page, {t.x, t.y, t.width, height});
        for (const QString& word : t.text.split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(inside.contains(word)) << word.toStdString() << " inside " << t.x << " + " << t.width
                                               << " at " << t.y << ", page " << page;
    }
}

QStringList wordsInside(const PdfDocument& pdf, int page, const QRectF& box) {
    // The box is moved onto the paper by the margin and widened by 0.05 mm on every side, to allow
    // for rounding.
    const QRectF onPaper = box.translated(kMargin, kMargin).adjusted(-0.05, -0.05, 0.05, 0.05);
    QStringList inside;
    for (const PdfWord& word : pdf.onPage(page))
        if (onPaper.contains(QRectF(QPointF(word.left, word.top), QPointF(word.right, word.bottom))))
            inside << word.text;
    return inside;
}

// The first word equal to text anchors the search; an empty string means it is absent or has
// nothing after it on its line.
QString wordAfter(const PdfDocument& pdf, int page, const QString& text) {
    const std::vector<PdfWord> words = pdf.onPage(page);
    const auto anchor =
        std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    if (anchor == words.end())
        return {};
    const PdfWord* next = nextOnLine(words, *anchor);
    return next ? next->text : QString();
}

// Collects integers whose right edge is within half a millimetre of right. Unlike right, top is a
// position on paper, without the margin added. The numbers keep the order of the page's words.
std::vector<std::pair<int, double>> numbersEndingAt(const PdfDocument& pdf, int page, double right,
                                                    double top) {
    std::vector<std::pair<int, double>> numbers;
    for (const PdfWord& word : pdf.onPage(page)) {
        bool isNumber = false;
        const int n = word.text.toInt(&isNumber);
        if (isNumber && std::abs(word.right - (kMargin + right)) < kHalfMm && word.top > top)
            numbers.emplace_back(n, word.top);
    }
    return numbers;
}

// Row numbers must count up from 1 across every page with no gap, each one pitch below the one
// before.
void expectRowNumbersRunOn(const PdfDocument& pdf, double right, double top, double pitch, int total) {
    int expected = 1;
    for (int page = 1; page <= pdf.pages; ++page) {
        const auto numbers = numbersEndingAt(pdf, page, right, top);
        ASSERT_FALSE(numbers.empty()) << "page " << page;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i].first, expected++) << "page " << page;
            if (i > 0) {
                EXPECT_NEAR(numbers[i].second - numbers[i - 1].second, pitch, 0.05) << "page " << page;
            }
        }
    }
    // After all pages, expected has passed total, so exactly total rows were numbered.
    EXPECT_EQ(expected, total + 1);
}
