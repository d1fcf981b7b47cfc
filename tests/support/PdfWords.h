#pragma once

#include <QString>
#include <vector>

// The words of a PDF as pdftotext -bbox reads them, in millimetres from the page's top-left corner.
struct PdfWord {
    int page = 0; // from 1
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PdfDocument {
    int pages = 0;
    std::vector<PdfWord> words;

    std::vector<PdfWord> find(const QString& text) const;
    std::vector<PdfWord> onPage(int page) const;
};

PdfDocument readPdf(const QString& path);
