#include "ReportPdf.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/Report.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

PdfDocument renderPdf(tz::report::Report& report, const QString& path) {
    QFile::remove(path);
    if (!tz::report::writePdf(report.prepare(), path))
        return {};
    return readPdf(path);
}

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

QString wordAfter(const PdfDocument& pdf, int page, const QString& text) {
    const std::vector<PdfWord> words = pdf.onPage(page);
    const auto anchor =
        std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    if (anchor == words.end())
        return {};
    const PdfWord* next = nullptr;
    for (const PdfWord& word : words)
        if (std::abs(word.top - anchor->top) < kHalfMm && word.left >= anchor->right - 0.05 &&
            (!next || word.left < next->left))
            next = &word;
    return next ? next->text : QString();
}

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
    EXPECT_EQ(expected, total + 1);
}
