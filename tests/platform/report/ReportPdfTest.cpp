/*
 * Writes prepared reports to PDF or to a QPrinter, reads the words back with their positions in
 * millimetres, and checks where titles, column titles and detail numbers stand. It also checks
 * wrapping and clipping of long text, empty values, the regional decimal separator, Polish letters
 * and printer page ranges. Positions are offset by the page margin of 10.
 */
#include "ListLayout.h"
#include "PolishRegion.h"
#include "platform/report/PageRenderer.h"
#include "tests/support/PdfWords.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tz::report;

namespace {

// Tolerance for positions read back from the PDF.
constexpr double halfMm = 0.5;

class ReportPdf : public ::testing::Test {
protected:
    // A function that returns a value cannot use the ASSERT_ macros, so a failed write is reported
    // with EXPECT and the file is read anyway.
    PdfDocument render(Report& report) {
        const QString path = dir.filePath("report.pdf");
        EXPECT_TRUE(writePdf(report.prepare(), path));
        return readPdf(path);
    }

    QTemporaryDir dir;
};

// Row tops of the detail numbers on a page, in printing order.
std::vector<std::pair<int, double>> detailNumbers(const PdfDocument& pdf, int page) {
    std::vector<std::pair<int, double>> numbers;
    // Detail numbers are right-aligned, so a word is taken as one when its right edge is within
    // half a millimetre of the column's right edge and it lies below the header.
    const double right = 10 + list::column({}).x + list::column({}).width;
    for (const PdfWord& word : pdf.onPage(page)) {
        bool isNumber = false;
        const int n = word.text.toInt(&isNumber);
        if (isNumber && std::abs(word.right - right) < halfMm && word.top > 10 + list::headerHeight)
            numbers.emplace_back(n, word.top);
    }
    return numbers;
}

// Where "Firmy" of the title "Dostawcy Firmy" starts.
double pdfTitleLeft() {
    // The lambda runs once per process. It gives the title position in a PDF from a one-row
    // report, and the printer test compares against it.
    static const double left = [] {
        QTemporaryDir dir;
        auto rows = list::makeRows(1);
        auto report = list::makeReport(*rows);
        writePdf(report->prepare(), dir.filePath("title.pdf"));
        return readPdf(dir.filePath("title.pdf")).find("Firmy").at(0).left;
    }();
    return left;
}

} // namespace

TEST_F(ReportPdf, TitlesAndColumnTitlesStandAtTheirPositions) {
    auto rows = list::makeRows(3);
    auto report = list::makeReport(*rows);
    const PdfDocument pdf = render(*report);
    ASSERT_EQ(pdf.pages, 1);

    struct Expected {
        QString word;
        double x;
        double y;
    };
    // x and y are in millimetres inside the page margin. The test then accepts a word's top from
    // 0.5 above y to 2 below it.
    std::vector<Expected> expected{{"Dostawcy", 68.3, 2.1}, {"Data:", 135.7, 2.4}, {"Strona:", 135.7, 6.3}};
    for (const auto& column : list::columns)
        if (column.title != "Lp")
            expected.push_back({column.title, column.x, list::titleTop});
    for (const Expected& e : expected) {
        const auto found = pdf.find(e.word);
        ASSERT_EQ(found.size(), 1u) << e.word.toStdString();
        EXPECT_NEAR(found[0].left, 10 + e.x, halfMm) << e.word.toStdString();
        EXPECT_GT(found[0].top, 10 + e.y - halfMm) << e.word.toStdString();
        EXPECT_LT(found[0].top, 10 + e.y + 2) << e.word.toStdString();
    }
    // Centred and right-aligned items.
    const auto lp = pdf.find("Lp");
    ASSERT_EQ(lp.size(), 1u);
    // The expected centre is 10 + 0.3 + 4.75 = 15.05 mm.
    EXPECT_NEAR((lp[0].left + lp[0].right) / 2, 10 + 0.3 + 9.5 / 2, halfMm);
    // No PolishRegion is active in this test, so the masked price keeps a decimal point.
    const auto price = pdf.find("3.50");
    ASSERT_EQ(price.size(), 1u);
    EXPECT_NEAR(price[0].right, 10 + list::column("Cena").x + list::column("Cena").width, halfMm);
}

TEST_F(ReportPdf, DetailNumbersRunOnAcrossPagesUnderTheHeaderOfEveryPage) {
    auto rows = list::makeRows(100);
    auto report = list::makeReport(*rows);
    const PdfDocument pdf = render(*report);
    // 100 rows at 35 per page make 35 + 35 + 30, which is three pages.
    ASSERT_EQ(pdf.pages, 3);

    int expected = 1;
    for (int page = 1; page <= pdf.pages; ++page) {
        std::vector<QString> pageWords;
        for (const auto& word : pdf.onPage(page))
            pageWords.push_back(word.text);
        // The page's own number must also appear among its words.
        for (const QString& header :
             {QString("Dostawcy"), QString("Adres"), QString("Numer"), QString::number(page)})
            EXPECT_NE(std::find(pageWords.begin(), pageWords.end(), header), pageWords.end())
                << header.toStdString() << " on page " << page;
        const auto numbers = detailNumbers(pdf, page);
        ASSERT_FALSE(numbers.empty());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i].first, expected++);
            if (i > 0) {
                // Rows that follow each other on a page stand one detail height apart, to within
                // 0.05 mm.
                EXPECT_NEAR(numbers[i].second - numbers[i - 1].second, list::detailHeight, 0.05);
            }
        }
    }
    // After 100 detail numbers, the counter stands at 101.
    EXPECT_EQ(expected, 101);
}

TEST_F(ReportPdf, LongTextWrapsInsideItsBoxAndTheRowKeepsItsHeight) {
    auto rows = std::make_unique<MemoryRowSource>(list::fields);
    const QString address = "Aleja Niepodległości numer dwieście trzydzieści siedem lokal czternaście "
                            "piętro trzecie wejście od podwórza ostatnie";
    rows->append({"S1", address, 1, 1.0, true});
    rows->append({"S2", "Krótka 2", 2, 2.0, true});
    auto report = list::makeReport(*rows);
    const PdfDocument pdf = render(*report);

    const auto& column = list::column("Adres");
    const double boxTop = 10 + list::headerHeight + list::detailTop;
    const double boxBottom = 10 + list::headerHeight + list::detailHeight;
    std::set<double> lineTops;
    for (const PdfWord& word : pdf.words) {
        // Only words from the address that fall inside the first row's box are checked.
        if (!address.contains(word.text) || word.top < boxTop - halfMm || word.top > boxBottom)
            continue;
        EXPECT_GE(word.left, 10 + column.x - 0.05) << word.text.toStdString();
        EXPECT_LE(word.right, 10 + column.x + column.width + 0.05) << word.text.toStdString();
        EXPECT_LE(word.bottom, boxBottom + 0.05) << word.text.toStdString() << ": a cut line is not printed";
        // Tops are rounded to 0.1 mm so that the words of one printed line count as one line.
        lineTops.insert(std::round(word.top * 10) / 10);
    }
    EXPECT_EQ(lineTops.size(), 1u) << "the one whole line that fits the box";
    EXPECT_TRUE(pdf.find("ostatnie").empty()) << "lines below the box are not printed";

    const auto first = pdf.find("S1");
    const auto second = pdf.find("S2");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // The long address does not push row 2 down: it starts one detail height below row 1.
    EXPECT_NEAR(second[0].top - first[0].top, list::detailHeight, 0.05);
}

TEST_F(ReportPdf, EmptyValuePrintsNothingInItsColumn) {
    auto rows = std::make_unique<MemoryRowSource>(list::fields);
    rows->append({"S1", "Adres", QVariant(), 1.0, QVariant()});
    auto report = list::makeReport(*rows);
    const PdfDocument pdf = render(*report);
    for (const QString& field : {QString("NrKol"), QString("Faktura")}) {
        const auto& column = list::column(field);
        for (const PdfWord& word : pdf.words)
            EXPECT_FALSE(word.top > 10 + list::headerHeight && word.left >= 10 + column.x &&
                         word.right <= 10 + column.x + column.width)
                << word.text.toStdString() << " in " << field.toStdString();
    }
}

TEST_F(ReportPdf, EmptyRowsWriteNoPdf) {
    auto rows = list::makeRows(0);
    auto report = list::makeReport(*rows);
    // writePdf reports false for a report with no pages and creates no file.
    EXPECT_FALSE(writePdf(report->prepare(), dir.filePath("empty.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.pdf")));
}

TEST_F(ReportPdf, MaskedNumbersUseTheRegionalDecimalSeparator) {
    // The region applies only while this local object lives, which covers the rendering below.
    const PolishRegion region;
    auto rows = list::makeRows(2);
    auto report = list::makeReport(*rows);
    const PdfDocument pdf = render(*report);
    EXPECT_EQ(pdf.find("1,50").size(), 1u);
    EXPECT_EQ(pdf.find("2,50").size(), 1u);
    // 1.50 + 2.50 gives the summed 4,00.
    EXPECT_EQ(pdf.find("4,00").size(), 1u) << "the sum";
    EXPECT_TRUE(pdf.find("1.50").empty());
}

TEST_F(ReportPdf, PolishLettersSurviveTheRoundTrip) {
    auto rows = std::make_unique<MemoryRowSource>(list::fields);
    rows->append({"Żółć", "Łódź, ul. Świętej Jadwigi", 1, 1.0, true});
    auto report = list::makeReport(*rows);
    const PdfDocument pdf = render(*report);
    EXPECT_EQ(pdf.find("Żółć").size(), 1u);
    EXPECT_EQ(pdf.find("Łódź,").size(), 1u);
}

TEST_F(ReportPdf, PrinterGetsThePagesOfItsRangeFromTheSamePreparedReport) {
    auto rows = list::makeRows(100);
    auto report = list::makeReport(*rows);
    const PreparedReport prepared = report->prepare();
    struct Case {
        int from;
        int to;
        int pages;
        int firstPage;
    };
    // from 0 prints all 3 pages. 2..3 prints pages 2 and 3. 3..9 prints only page 3. The first
    // detail number is (firstPage − 1)·35 + 1, so 36 for page 2 and 71 for page 3.
    for (const Case& c : {Case{0, 0, 3, 1}, Case{2, 3, 2, 2}, Case{3, 9, 1, 3}}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        ASSERT_TRUE(print(prepared, printer)) << c.from;
        const PdfDocument pdf = readPdf(dir.filePath("printed.pdf"));
        EXPECT_EQ(pdf.pages, c.pages) << c.from;
        const auto title = pdf.find("Firmy");
        ASSERT_FALSE(title.empty());
        // The printer output must put the title where writePdf put it.
        EXPECT_NEAR(title[0].left, pdfTitleLeft(), halfMm) << "printed at the same place as the PDF file";
        EXPECT_EQ(detailNumbers(pdf, 1).front().first, (c.firstPage - 1) * 35 + 1) << c.from;
    }
}
