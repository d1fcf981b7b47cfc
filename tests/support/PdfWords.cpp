/*
 * Runs pdftotext -bbox and takes pages and word boxes from its HTML with one regular expression,
 * turning points into millimetres; find and onPage filter the words by text and by page.
 */
#include "tests/support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <stdexcept>

namespace {

// 72 points make an inch of 25.4 mm, so 72 pt is 25.4 mm.
constexpr double mmPerPoint = 25.4 / 72;

} // namespace

std::vector<PdfWord> PdfDocument::find(const QString& text) const {
    std::vector<PdfWord> found;
    for (const auto& word : words)
        if (word.text == text)
            found.push_back(word);
    return found;
}

std::vector<PdfWord> PdfDocument::onPage(int page) const {
    std::vector<PdfWord> found;
    for (const auto& word : words)
        if (word.page == page)
            found.push_back(word);
    return found;
}

PdfDocument readPdf(const QString& path) {
    QProcess tool;
    tool.start("pdftotext", {"-bbox", path, "-"});
    // Throws when the tool runs past 60 seconds or exits nonzero.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        throw std::runtime_error("pdftotext failed on " + path.toStdString());
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());

    // One alternation matches a page's opening or a word with its four coordinates in exactly this
    // attribute order.
    static const QRegularExpression tag(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                                        R"re(yMax="([\d.]+)">([^<]*)</word>)re");
    PdfDocument document;
    for (const auto& match : tag.globalMatch(html)) {
        if (match.captured(0) == "<page ") {
            // Counting pages first gives the words that follow a 1-based page.
            ++document.pages;
            continue;
        }
        document.words.push_back(
            {document.pages, QTextDocumentFragment::fromHtml(match.captured(5)).toPlainText(),
             match.captured(1).toDouble() * mmPerPoint, match.captured(2).toDouble() * mmPerPoint,
             match.captured(3).toDouble() * mmPerPoint, match.captured(4).toDouble() * mmPerPoint});
    }
    return document;
}
