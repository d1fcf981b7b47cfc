/*
 * Tests the report of purchase values per supplier, rendered from QuickRep1 of
 * WartoscKupionychTowarowDruk with suppliers added by the fixture's addSupplier as (net, VAT,
 * gross). The global TylkoDostawcyZZakupami together with the supplier table's filter decides
 * whether suppliers with a zero gross total are left out. Positions are millimetres from the
 * margins: a 22.2 mm header band, rows 4.8 mm apart whose text starts 0.3 mm into the row, and a
 * grand-total row right after the last supplier.
 */
#include "PurchaseReportFixture.h"
#include "ReportPdf.h"
#include "app/data/Modul_Danych1.h"
#include "app/reports/WartoscKupionychTowarow_Druk.h"
#include "app/shell/MeniTalz.h"
#include "tests/platform/report/PolishRegion.h"

#include <cmath>

namespace {

using tz::report::Alignment;
// Shorthands for the alignment argument of TextIn entries.
constexpr auto L = Alignment::Left;
constexpr auto R = Alignment::Right;

constexpr double kHeaderHeight = 22.2;
constexpr double kRowHeight = 4.8;
constexpr double kRowTop = 0.3;
// Right edge of the LP column, 1.6 + 9.3 = 10.9 mm from the left margin.
constexpr double kLpRight = 1.6 + 9.3;
constexpr double kSymbolX = 14.6;

class WartoscKupionychTowarowDrukTest : public PurchaseReportFixture {
protected:
    // The flag is a program-wide global, so it is cleared before the fixture's teardown so that no
    // later test inherits it.
    void TearDown() override {
        TylkoDostawcyZZakupami = 0;
        PurchaseReportFixture::TearDown();
    }

    PdfDocument render() {
        return renderPdf(*WartoscKupionychTowarowDruk->QuickRep1, root.filePath("wartosc.pdf"));
    }

    // The supplier symbols printed in the "Dostawca" column, in printing order.
    static QStringList printedSymbols(const PdfDocument& pdf) {
        QStringList symbols;
        // Words at the symbol column's left edge lying below the header band; the bound keeps out
        // the "Dostawca" title at the same left edge.
        for (const PdfWord& word : pdf.words)
            if (std::abs(word.left - (kMargin + kSymbolX)) < kHalfMm && word.top > kMargin + kHeaderHeight)
                symbols << word.text;
        return symbols;
    }
};

TEST_F(WartoscKupionychTowarowDrukTest, TitlesColumnTitlesValuesAndGrandTotalsStandAtTheirPositions) {
    const PolishRegion region;
    addSupplier("HURT", {1234.5, 283.94, 1518.44});
    addSupplier("MLECZ", {10.0, 0.8, 10.8});
    const PdfDocument pdf = render();
    ASSERT_EQ(pdf.pages, 1);

    // Left-aligned labels are given width 0, so only their left edge and top are checked; the
    // period label is expected to print the text "QRLabelOkres".
    expectTextsIn(pdf, 1,
                  {{"Zakupy u dostawców za okres", 63.5, 0, 1.9, L},
                   {"Data : 14.05.2010", 141.8, 0, 2.1, L},
                   {"QRLabelOkres", 63.5, 0, 6.3, L},
                   {"Strona :1", 141.8, 0, 8.5, L},
                   {QString(102, u'_'), 0.0, 0, 12.7, L},
                   {"Lp", 7.7, 0, 17.2, L},
                   {"Dostawca", kSymbolX, 76.7, 17.2, L},
                   {"Wartość Netto", 92.6, 26.5, 17.2, R},
                   {"Wartość VAT", 120.4, 27.8, 17.2, R},
                   {"Wartość Brutto", 150.8, 34.4, 17.2, R}});
    // Row tops: first = 22.2 + 0.3 = 22.5 mm, second = 27.3 mm below the top margin.
    const double first = kHeaderHeight + kRowTop;
    const double second = first + kRowHeight;
    expectTextsIn(pdf, 1,
                  {{"1", 1.6, 9.3, first, R},
                   {"HURT", kSymbolX, 76.7, first, L},
                   {"1234,50", 92.6, 26.5, first, R},
                   {"283,94", 120.4, 27.8, first, R},
                   {"1518,44", 150.8, 34.4, first, R},
                   {"2", 1.6, 9.3, second, R},
                   {"MLECZ", kSymbolX, 76.7, second, L},
                   {"10,00", 92.6, 26.5, second, R},
                   {"0,80", 120.4, 27.8, second, R},
                   {"10,80", 150.8, 34.4, second, R}});
    // The totals row follows the last supplier row: 27.3 + 4.8 = 32.1 mm.
    const double summary = second + kRowHeight;
    // Column sums in the region's format: 1234.5 + 10.0 = 1244,50, 283.94 + 0.8 = 284,74, and
    // 1518.44 + 10.8 = 1529,24.
    expectTextsIn(pdf, 1,
                  {{"1244,50", 92.6, 26.5, summary, R},
                   {"284,74", 120.4, 27.8, summary, R},
                   {"1529,24", 150.8, 34.4, summary, R}});
    EXPECT_TRUE(pdf.find("Firma").empty()) << "the symbol prints, not the name";
}

TEST_F(WartoscKupionychTowarowDrukTest, ZeroGrossTotalIsLeftOutOnlyWhileThePrintFlagIsSetAndTheFilterOn) {
    const PolishRegion region;
    addSupplier("HURT", {10.0, 2.3, 12.3});
    addSupplier("ZERO", {0.0, 0.0, 0.0});
    addSupplier("PUSTY");
    addSupplier("ZWROT", {-4.0, -1.0, -5.0});
    // Each case gives the flag value, whether the supplier filter is on, the symbols expected in
    // order and the net total; "6,00" is 10.0 − 4.0, so neither ZERO nor PUSTY changes it in any
    // case.
    struct Case {
        unsigned char flag;
        bool filtered;
        QStringList printed;
        const char* netTotal;
    } cases[] = {
        {1, true, {"HURT", "PUSTY", "ZWROT"}, "6,00"},
        {0, true, {"HURT", "ZERO", "PUSTY", "ZWROT"}, "6,00"},
        {1, false, {"HURT", "ZERO", "PUSTY", "ZWROT"}, "6,00"},
    };
    for (const Case& c : cases) {
        TylkoDostawcyZZakupami = c.flag;
        ModulDanych1->TableDostawcy->setFiltered(c.filtered);
        const PdfDocument pdf = render();
        // The filter is switched off right after rendering, so the next case and the checks after
        // the loop start from an unfiltered table.
        ModulDanych1->TableDostawcy->setFiltered(false);
        const QString what = QString("flag %1, filter %2").arg(c.flag).arg(c.filtered);
        EXPECT_EQ(printedSymbols(pdf), c.printed) << what.toStdString();
        // Totals row top for n printed rows: with three rows, 22.2 + 3 × 4.8 + 0.3 = 36.9 mm.
        const double summary = kHeaderHeight + c.printed.size() * kRowHeight + kRowTop;
        EXPECT_TRUE(hasTextIn(pdf, 1, c.netTotal, 92.6, 26.5, summary, R)) << what.toStdString();
        // Row numbers start at the header band's bottom measured from the paper's top, 10 + 22.2 =
        // 32.2 mm.
        expectRowNumbersRunOn(pdf, kLpRight, kMargin + kHeaderHeight, kRowHeight, c.printed.size());
    }

    // With the flag off the filter keeps every row, so ZERO prints second with 0,00 in all three
    // value columns, and the third row (PUSTY) shows a 0,00 gross total.
    TylkoDostawcyZZakupami = 0;
    ModulDanych1->TableDostawcy->setFiltered(true);
    const PdfDocument pdf = render();
    const double zeroRow = kHeaderHeight + kRowHeight + kRowTop;
    expectTextsIn(pdf, 1,
                  {{"0,00", 92.6, 26.5, zeroRow, R},
                   {"0,00", 120.4, 27.8, zeroRow, R},
                   {"0,00", 150.8, 34.4, zeroRow, R},
                   {"0,00", 150.8, 34.4, zeroRow + kRowHeight, R}});
}

TEST_F(WartoscKupionychTowarowDrukTest, LongListRepeatsThePageHeaderAndTotalsOnceAtTheEnd) {
    const PolishRegion region;
    // At 53 rows per page, 60 suppliers give 53 rows on page 1 and 7 on page 2.
    constexpr int suppliers = 60; // 53 rows fill a page
    for (int n = 1; n <= suppliers; ++n)
        addSupplier(QString("D%1").arg(n, 2, 10, QChar('0')), {1.0, 0.25, 1.25});
    const PdfDocument pdf = render();
    ASSERT_EQ(pdf.pages, 2);
    for (int page = 1; page <= pdf.pages; ++page)
        expectTextsIn(pdf, page,
                      {{"Zakupy u dostawców za okres", 63.5, 0, 1.9, L},
                       {"QRLabelOkres", 63.5, 0, 6.3, L},
                       {"Strona :" + QString::number(page), 141.8, 0, 8.5, L},
                       {"Wartość Brutto", 150.8, 34.4, 17.2, R}});
    expectRowNumbersRunOn(pdf, kLpRight, kMargin + kHeaderHeight, kRowHeight, suppliers);
    // Totals on page 2 stand after its seven rows: 22.2 + 7 × 4.8 + 0.3 = 55.8 mm.
    const double summary = kHeaderHeight + (suppliers - 53) * kRowHeight + kRowTop;
    // 60 × 1.0 = 60,00, 60 × 0.25 = 15,00 and 60 × 1.25 = 75,00.
    expectTextsIn(pdf, 2,
                  {{"60,00", 92.6, 26.5, summary, R},
                   {"15,00", 120.4, 27.8, summary, R},
                   {"75,00", 150.8, 34.4, summary, R}});
    // The gross total appears only once, so no per-page subtotal is printed.
    EXPECT_EQ(pdf.find("75,00").size(), 1u);
}

TEST_F(WartoscKupionychTowarowDrukTest, NoSupplierShownGivesNoPage) {
    // With no suppliers at all the report has no pages.
    EXPECT_EQ(render().pages, 0) << "empty table";
    addSupplier("ZERO", {0.0, 0.0, 0.0});
    TylkoDostawcyZZakupami = 1;
    ModulDanych1->TableDostawcy->setFiltered(true);
    EXPECT_EQ(render().pages, 0) << "every supplier filtered out: no header, no zero sums";
}

} // namespace
