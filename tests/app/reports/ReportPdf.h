#pragma once

#include "platform/report/Item.h"
#include "tests/support/PdfWords.h"

#include <QRectF>
#include <QStringList>
#include <vector>

namespace tz::report {
class Report;
}

// Prepares the report and reads back the PDF written from its pages; no pages give an empty document.
PdfDocument renderPdf(tz::report::Report& report, const QString& path);

// Whether the page holds that word with its left edge at x and its top just below y, in millimetres from
// the left and top margins.
bool hasWordAt(const PdfDocument& pdf, int page, const QString& text, double x, double y);

struct WordAt {
    QString word;
    double x;
    double y;
};

// Every one of the words stands on the page as hasWordAt says.
void expectWordsAt(const PdfDocument& pdf, int page, const std::vector<WordAt>& words);

// Whether the words of `text` stand one after another on one line of the page whose top is just below y,
// placed in the box from x of that width as the alignment says (within half a millimetre), in millimetres
// from the left and top margins.
bool hasTextIn(const PdfDocument& pdf, int page, const QString& text, double x, double width, double y,
               tz::report::Alignment alignment);

struct TextIn {
    QString text;
    double x;
    double width;
    double y;
    tz::report::Alignment alignment;
};

void expectTextsIn(const PdfDocument& pdf, int page, const std::vector<TextIn>& texts);

// Every text stands as expectTextsIn says and its words lie wholly inside the item's box of that height.
void expectTextsInsideBoxes(const PdfDocument& pdf, int page, const std::vector<TextIn>& texts,
                            double height);

// The words of the page lying wholly inside the box, given in millimetres from the left and top margins.
QStringList wordsInside(const PdfDocument& pdf, int page, const QRectF& box);

// The next word to the right of the first `text` of the page on the same line; empty when there is none.
QString wordAfter(const PdfDocument& pdf, int page, const QString& text);

// The whole numbers of a page whose right edge is at `right` mm from the left margin, below `top` mm
// from the paper's top, as (number, top) in printing order.
std::vector<std::pair<int, double>> numbersEndingAt(const PdfDocument& pdf, int page, double right,
                                                    double top);

// Every page carries the row numbers 1..total running on from the page before, one row pitch apart.
void expectRowNumbersRunOn(const PdfDocument& pdf, double right, double top, double pitch, int total);

constexpr double kMargin = 10;
constexpr double kHalfMm = 0.5;
