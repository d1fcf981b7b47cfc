/*
 * Renders the two purchase line reports to PDF and checks their layout. The titled report prints a
 * title, date, page, restaurant and supplier block above the column titles; the plain report
 * prints only a rule and the titles. Each test adds a supplier and its lines through
 * PurchaseReportFixture, renders one or both layouts, and looks words up with the ReportPdf
 * helpers at millimetre positions from the margin. Shared helpers hold the titles and values that
 * both layouts place alike. Several tests change report items or the purchase table's link and
 * rely on later renders seeing those changes.
 */
#include "PurchaseReportFixture.h"
#include "ReportPdf.h"
#include "app/data/Modul_Danych1.h"
#include "app/reports/ZakupioneTowaryDruk1Talz.h"
#include "app/reports/ZakupioneTowaryDrukTalz.h"
#include "platform/report/Items.h"
#include "tests/platform/report/PolishRegion.h"

#include <cmath>

namespace {

using tz::report::Alignment;
using tz::report::Label;
// Short names for the alignments used in the TextIn lists below.
constexpr auto L = Alignment::Left;
constexpr auto C = Alignment::Centre;
constexpr auto R = Alignment::Right;

// The pitch of one detail row.
constexpr double kRowHeight = 4.8;
// How far below a row's or band's top its text starts.
constexpr double kRowTop = 0.3;
// The height of the summary band that holds the column sums.
constexpr double kSummaryHeight = 5.3;
// The page header heights of the layout with the title block and of the one without.
constexpr double kTitledHeader = 24.1;
constexpr double kPlainHeader = 10.8;
// The right edge of the Lp column in the titled layout: 0.5 mm from the left plus its 6.1 mm
// width.
constexpr double kTitledLpRight = 0.5 + 6.1;

// A line with every printed field set; 2.5 kg at 10.00 net and 12.20 gross gives the 25.00 net and
// 30.50 gross values it stores.
const PurchaseLine kCarrot{.dostawca = "Hurtownia",
                           .ilosc = 2.5,
                           .jednostkaMiary = "kg",
                           .czyBylaFaktura = true,
                           .cenaNetto = 10.0,
                           .wartoscNetto = 25.0,
                           .vatTyp = "22",
                           .cenaBrutto = 12.2,
                           .wartoscBrutto = 30.5,
                           .cenaReferencyjna = 9.99,
                           .grupa = "Warzywa",
                           .jakaCenaRef = "-",
                           .dataZakupuString = "03.05.2010",
                           .symbol = "Marchew"};

// "W.Brutto" ends where "C.Refer." begins, so pdftotext reads the two titles as one word: it starts at the
// first title's x and ends inside the second one's box.
void expectTouchingTitles(const PdfDocument& pdf, double y) {
    // The joined word must start at the W.Brutto box, with no width check, since its end lies past
    // that box.
    EXPECT_TRUE(hasTextIn(pdf, 1, "W.BruttoC.Refer.", 95.5, 0, y, L));
    const auto joined = pdf.find("W.BruttoC.Refer.");
    ASSERT_EQ(joined.size(), 1u);
    // The joined word ends between 8 and 12.7 mm into the C.Refer. box.
    EXPECT_GT(joined[0].right, kMargin + 108.7 + 8);
    EXPECT_LT(joined[0].right, kMargin + 108.7 + 12.7);
}

// The column titles from "Fakt." on, at the same places in both layouts, on the line at y.
std::vector<TextIn> titlesOfBothLayouts(double y) {
    return {{"Fakt.", 43.7, 7.7, y, L}, {"C. Netto", 51.6, 11.9, y, L}, {"W.Netto", 63.8, 12.4, y, L},
            {"Vat", 76.5, 6.1, y, L},   {"C.Brutto", 82.8, 12.4, y, L}, {"Gr.Tow.", 121.7, 14.0, y, L},
            {"Inf.", 136.3, 7.7, y, C}, {"Data", 144.2, 15.9, y, C},    {"Nazwa towaru", 160.3, 29.1, y, C}};
}

// The values of kMarchew that both layouts print alike, on the row at y.
std::vector<TextIn> valuesOfBothLayouts(double y) {
    return {{"10,00", 51.6, 11.9, y, R},      {"25,00", 63.8, 12.4, y, R}, {"12,20", 82.8, 12.4, y, R},
            {"30,50", 95.5, 12.7, y, R},      {"9,99", 108.7, 12.7, y, R}, {"-", 136.3, 7.7, y, C},
            {"03.05.2010", 144.2, 15.9, y, C}};
}

class PurchaseLineReportsTest : public PurchaseReportFixture {
protected:
    // The report with the title block and the one without; both print the same purchase table.
    tz::report::Report& titled() { return *ZakupioneTowaryDruk->QuickRep1; }
    tz::report::Report& plain() { return *ZakupioneTowaryDruk1->QuickRep1; }

    // Both layouts write to the same file, which renderPdf deletes before each render.
    PdfDocument render(tz::report::Report& report) { return renderPdf(report, root.filePath("zakupy.pdf")); }

    // A line of the current supplier with only its short name and values.
    void addValues(const QString& symbol, double net, double gross) {
        addPurchase({.wartoscNetto = net, .wartoscBrutto = gross, .symbol = symbol});
    }
};

// The single line prints as row one, and the summary one row lower repeats its sums.
TEST_F(PurchaseLineReportsTest, TitledLayoutPlacesTitleBlockColumnsFieldsAndSums) {
    const PolishRegion region;
    addSupplier("HURT");
    addPurchase(kCarrot);
    const PdfDocument pdf = render(titled());
    ASSERT_EQ(pdf.pages, 1);

    // QRLabelOkres prints its own name until a caption is set.
    expectTextsIn(pdf, 1,
                  {{"Towary kupione za okres", 63.5, 0, 1.3, L},
                   {"Data: 14.05.2010", 152.4, 0, 2.1, L},
                   {"QRLabelOkres", 64.0, 0, 5.0, L},
                   {"Strona : 1", 152.7, 0, 7.1, L},
                   {"Restauracja: Rest", 2.1, 0, 8.5, L},
                   {"Rest", 19.3, 0, 8.5, L},
                   {"Dostawca:", 2.1, 0, 13.0, L},
                   {"HURT", 17.2, 0, 13.0, L},
                   {QString(119, u'_'), 0.0, 0, 14.3, L}});
    const double titles = 19.1;
    expectTextsIn(pdf, 1,
                  {{"Lp", 2.6, 4.0, titles, C},
                   {"Dostawca", 7.1, 18.5, titles, L},
                   {"Ilość", 25.9, 0, titles, L},
                   {"J.m.", 33.3, 10.1, titles, L}});
    expectTextsIn(pdf, 1, titlesOfBothLayouts(titles));
    expectTouchingTitles(pdf, titles);
    const double row = kTitledHeader + kRowTop;
    expectTextsIn(pdf, 1,
                  {{"1", 0.5, 6.1, row, R},
                   {"Hurtownia", 7.1, 18.5, row, L},
                   {"2,50", 25.9, 6.9, row, R},
                   {"kg", 33.1, 10.1, row, C},
                   {"True", 43.7, 7.4, row, C},
                   {"22", 76.5, 6.1, row, C},
                   {"Warzywa", 121.7, 14.0, row, L},
                   {"Marchew", 160.3, 28.6, row, L}});
    expectTextsIn(pdf, 1, valuesOfBothLayouts(row));
    // The summary band follows the only row; the titled layout starts its net sum box at 53.7, the
    // plain one at 55.0.
    const double summary = kTitledHeader + kRowHeight + kRowTop;
    expectTextsIn(pdf, 1, {{"25,00", 53.7, 21.2, summary, R}, {"30,50", 85.7, 22.5, summary, R}});
}

// The plain layout moves the supplier, quantity and unit columns left and aligns several fields
// differently from the titled one.
TEST_F(PurchaseLineReportsTest, PlainLayoutPrintsOnlyTheRuleAndColumnTitlesAboveTheRows) {
    const PolishRegion region;
    addSupplier("HURT");
    addPurchase(kCarrot);
    const PdfDocument pdf = render(plain());
    ASSERT_EQ(pdf.pages, 1);

    const double titles = 5.3;
    expectTextsIn(pdf, 1,
                  {{QString(119, u'_'), 0.0, 0, 0.8, L},
                   {"Dostawca", 0.0, 24.6, titles, L},
                   {"Ilość", 25.1, 0, titles, L},
                   {"J.m.", 32.5, 10.8, titles, L}});
    expectTextsIn(pdf, 1, titlesOfBothLayouts(titles));
    expectTouchingTitles(pdf, titles);
    const double row = kPlainHeader + kRowTop;
    expectTextsIn(pdf, 1,
                  {{"Hurtownia", 0.0, 24.6, row, C},
                   {"2,50", 25.1, 6.9, row, R},
                   {"kg", 32.5, 10.8, row, R},
                   {"True", 43.7, 7.4, row, R},
                   {"22", 76.5, 6.1, row, R},
                   {"Warzywa", 121.7, 14.0, row, C},
                   {"Marchew", 160.3, 28.6, row, R}});
    expectTextsIn(pdf, 1, valuesOfBothLayouts(row));
    const double summary = kPlainHeader + kRowHeight + kRowTop;
    expectTextsIn(pdf, 1, {{"25,00", 55.0, 21.2, summary, R}, {"30,50", 85.7, 22.5, summary, R}});

    // None of the titled header's words appear.
    for (const char* word :
         {"Towary", "QRLabelOkres", "Data:", "Strona", "Restauracja:", "Dostawca:", "HURT", "Lp"})
        EXPECT_TRUE(pdf.find(word).empty()) << word;
    // No "1" anywhere shows that no row number is printed.
    EXPECT_TRUE(pdf.find("1").empty()) << "no row number";
}

// Line A sets only its supplier and symbol, so its numbers print 0,00; the sums equal line B's
// 1,25 and 1,50 alone.
TEST_F(PurchaseLineReportsTest, EmptyValuesPrintZeroAndAddNothingAndAnEmptyInvoiceFlagPrintsNothing) {
    const PolishRegion region;
    addSupplier("HURT");
    addPurchase({.dostawca = "Pusta", .symbol = "A"});
    addValues("B", 1.25, 1.5);
    const PdfDocument pdf = render(titled());
    ASSERT_EQ(pdf.pages, 1);

    const double row = kTitledHeader + kRowTop;
    expectTextsIn(pdf, 1,
                  {{"0,00", 25.9, 6.9, row, R},
                   {"0,00", 51.6, 11.9, row, R},
                   {"0,00", 63.8, 12.4, row, R},
                   {"0,00", 82.8, 12.4, row, R},
                   {"0,00", 95.5, 12.7, row, R},
                   {"0,00", 108.7, 12.7, row, R}});
    // The invoice column's box over both rows holds no word, since neither line sets the flag.
    EXPECT_EQ(wordsInside(pdf, 1, {43.7, kTitledHeader, 7.4, 2 * kRowHeight}), QStringList())
        << "no invoice text in either row";
    const double summary = kTitledHeader + 2 * kRowHeight + kRowTop;
    expectTextsIn(pdf, 1, {{"1,25", 53.7, 21.2, summary, R}, {"1,50", 85.7, 22.5, summary, R}});
}

// Disabled items print nothing, but the rows below still print.
TEST_F(PurchaseLineReportsTest, SwitchedOffHeaderItemsLeaveTheirSpaceBlankAndCaptionsPrintAsSet) {
    addSupplier("HURT");
    addPurchase(kCarrot);
    titled().item("QRLabelDostawcaInd").setEnabled(false);
    titled().item("QRDBTextDostawcaInd").setEnabled(false);
    titled().item("QRLabelRestauracjaSymbol").setEnabled(false);
    PdfDocument pdf = render(titled());
    ASSERT_EQ(pdf.pages, 1);
    // This box covers the restaurant line and the supplier line of the header.
    EXPECT_EQ(wordsInside(pdf, 1, {0, 8.5, 91.3, 5.8}), QStringList({"Restauracja:"}))
        << "neither the restaurant's symbol nor the supplier line";
    EXPECT_TRUE(pdf.find("HURT").empty());
    EXPECT_FALSE(pdf.find("Hurtownia").empty()) << "the rows still print";

    // Enabled again, the labels print the captions set on them.
    titled().item("QRLabelDostawcaInd").setEnabled(true);
    titled().item("QRDBTextDostawcaInd").setEnabled(true);
    titled().item("QRLabelRestauracjaSymbol").setEnabled(true);
    titled().item<Label>("QRLabelRestauracjaSymbol").setCaption("BISTRO");
    titled().item<Label>("QRLabelOkres").setCaption("Od 1.5.2010 do 31.5.2010");
    pdf = render(titled());
    expectTextsIn(pdf, 1,
                  {{"Od 1.5.2010 do 31.5.2010", 64.0, 0, 5.0, L},
                   {"Restauracja: BISTRO", 2.1, 0, 8.5, L},
                   {"BISTRO", 19.3, 0, 8.5, L},
                   {"Dostawca: HURT", 2.1, 0, 13.0, L}});
}

// Shrinking the detail band's font must shrink the fields that follow it to under 0.8 of their
// height. Items with their own font, and the summary band's gross sum of 30.50 + 1.00, must keep
// their height.
TEST_F(PurchaseLineReportsTest, DetailFontChangeReachesTheItemsThatTakeTheBandsFont) {
    const PolishRegion region;
    addSupplier("HURT");
    addPurchase(kCarrot);
    addValues("Z", 1.0, 1.0);
    const auto height = [](const PdfDocument& pdf, const QString& word) {
        const auto found = pdf.find(word);
        return found.empty() ? 0.0 : found.front().bottom - found.front().top;
    };
    // The same check runs on both layouts, each measured before and after its own band change.
    for (tz::report::Report* report : {&titled(), &plain()}) {
        const PdfDocument before = render(*report);
        tz::report::ReportFont& font = report->band("QRBand2").font();
        font.name = "Small Fonts";
        font.size = 5;
        const PdfDocument after = render(*report);
        font.name = "Times New Roman";
        font.size = 8;

        for (const char* word : {"Hurtownia", "10,00", "Marchew", "03.05.2010"})
            EXPECT_LT(height(after, word), 0.8 * height(before, word)) << word << " follows the band";
        for (const char* word : {"kg", "-", "Dostawca", "31,50"})
            EXPECT_NEAR(height(after, word), height(before, word), 0.01) << word << " keeps its own font";
        // A word that is missing measures 0 and would pass the nearness check, so "kg" must really
        // be found.
        EXPECT_GT(height(after, "kg"), 0);
    }
}

// Sixty lines of 1.00 net and 1.22 gross sum to 60,00 and 73,20.
TEST_F(PurchaseLineReportsTest, LongReportRepeatsThePageHeaderAndSumsEveryRowOnce) {
    const PolishRegion region;
    constexpr int lines = 60; // 52 rows fill a page of the titled layout, 55 of the plain one
    addSupplier("HURT");
    for (int n = 1; n <= lines; ++n)
        addValues(QString("T%1").arg(n, 3, 10, QChar('0')), 1.0, 1.22);
    titled().item<Label>("QRLabelOkres").setCaption("Maj");

    PdfDocument pdf = render(titled());
    ASSERT_EQ(pdf.pages, 2);
    for (int page = 1; page <= pdf.pages; ++page)
        expectTextsIn(pdf, page,
                      {{"Towary kupione za okres", 63.5, 0, 1.3, L},
                       {"Maj", 64.0, 0, 5.0, L},
                       {"Strona : " + QString::number(page), 152.7, 0, 7.1, L},
                       {"HURT", 17.2, 0, 13.0, L},
                       {"Nazwa towaru", 160.3, 29.1, 19.1, C}});
    // Row numbers must run 1 to 60 across both pages at one row's pitch.
    expectRowNumbersRunOn(pdf, kTitledLpRight, kMargin + kTitledHeader, kRowHeight, lines);
    // The titled layout holds 52 rows a page, so page two has 8 rows and the summary comes right
    // after them.
    const double summary = kTitledHeader + (lines - 52) * kRowHeight + kRowTop;
    expectTextsIn(pdf, 2, {{"60,00", 53.7, 21.2, summary, R}, {"73,20", 85.7, 22.5, summary, R}});
    // A single "60,00" means the summary is not repeated per page.
    EXPECT_EQ(pdf.find("60,00").size(), 1u) << "the summary prints once";

    pdf = render(plain());
    ASSERT_EQ(pdf.pages, 2);
    for (int page = 1; page <= pdf.pages; ++page)
        expectTextsIn(pdf, page, {{"Dostawca", 0.0, 24.6, 5.3, L}, {"Nazwa towaru", 160.3, 29.1, 5.3, C}});
    // The plain layout holds 55 rows a page, so page two starts at T056 and its 5 rows put the
    // summary 5 rows down.
    expectTextsIn(pdf, 2,
                  {{"T056", 160.3, 28.6, kPlainHeader + kRowTop, R},
                   {"60,00", 55.0, 21.2, kPlainHeader + 5 * kRowHeight + kRowTop, R}});
}

TEST_F(PurchaseLineReportsTest, LongSupplierNameWrapsInsideItsColumnAndTheRowKeepsItsHeight) {
    const QString name = "Hurtownia Warzyw i Owoców spółka cywilna";
    addSupplier("HURT");
    addPurchase({.dostawca = name, .symbol = "A"});
    addPurchase({.dostawca = "Krótka", .symbol = "B"});
    const PdfDocument pdf = render(titled());
    const double rowTop = kMargin + kTitledHeader;
    int printed = 0;
    for (const PdfWord& word : pdf.words) {
        // Only words of the long name count, and only from the first row down.
        if (!name.split(u' ').contains(word.text) || word.top < rowTop)
            continue;
        ++printed;
        EXPECT_GE(word.left, kMargin + 7.1 - 0.05) << word.text.toStdString();
        EXPECT_LE(word.right, kMargin + 7.1 + 18.5 + 0.05) << word.text.toStdString();
        EXPECT_LE(word.bottom, rowTop + kRowHeight + 0.05)
            << word.text.toStdString() << ": no cut line runs across the row's frame";
    }
    // At least one word of the name must print; the part that does not fit may be left out.
    EXPECT_GE(printed, 1) << "the whole lines that fit the box";
    EXPECT_NEAR(pdf.find("B").at(0).top - pdf.find("A").at(0).top, kRowHeight, 0.05);
}

// The header's supplier is always the supplier table's current row, which is the last one added.
// By default, the purchase lines are limited to that supplier.
TEST_F(PurchaseLineReportsTest, SupplierInTheHeaderIsTheSupplierTablesCurrentRow) {
    addSupplier("ALFA");
    addValues("Jabłko", 1, 1);
    addSupplier("BETA");
    addValues("Por", 1, 1);

    PdfDocument pdf = render(titled());
    EXPECT_EQ(wordAfter(pdf, 1, "Dostawca:"), "BETA");
    EXPECT_TRUE(pdf.find("Jabłko").empty()) << "linked: the lines of the current supplier only";
    EXPECT_FALSE(pdf.find("Por").empty());

    // All suppliers, as the review window shows them: no link, the current supplier stays in the header.
    ModulDanych1->TableTowary->setMasterSource(nullptr);
    ModulDanych1->TableTowary->setMasterFields("");
    pdf = render(titled());
    EXPECT_FALSE(pdf.find("Jabłko").empty());
    EXPECT_FALSE(pdf.find("Por").empty());
    EXPECT_EQ(wordAfter(pdf, 1, "Dostawca:"), "BETA");
}

// Large values must print whole, inside their boxes, in both layouts.
TEST_F(PurchaseLineReportsTest, LargeNumbersPrintWholeInsideTheirBoxes) {
    const PolishRegion region;
    addSupplier("HURT");
    addPurchase({.ilosc = 100.0,
                 .cenaNetto = 99999.99,
                 .wartoscNetto = 2749999.73,
                 .cenaBrutto = 99999.99,
                 .wartoscBrutto = 12345678.9,
                 .cenaReferencyjna = 99999.99,
                 .symbol = "A"});
    // Each sum is 2749999.73 + 12345678.90 = 15095678.63, the widest text the summary boxes must
    // hold.
    addPurchase({.ilosc = 1000.0,
                 .cenaNetto = 99999.99,
                 .wartoscNetto = 12345678.9,
                 .cenaBrutto = 99999.99,
                 .wartoscBrutto = 2749999.73,
                 .cenaReferencyjna = 99999.99,
                 .symbol = "B"});
    // Text starts kRowTop into the row, so this much height is left for it.
    constexpr double kBoxHeight = kRowHeight - kRowTop;
    // The per-layout differences: the header height, the quantity column's x and the net sum box's
    // x.
    struct Layout {
        tz::report::Report* report;
        double header;
        double quantityX;
        double netSumX;
    } layouts[] = {{&titled(), kTitledHeader, 25.9, 53.7}, {&plain(), kPlainHeader, 25.1, 55.0}};
    for (const Layout& layout : layouts) {
        const PdfDocument pdf = render(*layout.report);
        ASSERT_EQ(pdf.pages, 1);
        const double first = layout.header + kRowTop;
        const double second = first + kRowHeight;
        expectTextsInsideBoxes(pdf, 1,
                               {{"100,00", layout.quantityX, 6.9, first, R},
                                {"1000,00", layout.quantityX, 6.9, second, R},
                                {"99999,99", 51.6, 11.9, first, R},
                                {"2749999,73", 63.8, 12.4, first, R},
                                {"12345678,90", 63.8, 12.4, second, R},
                                {"99999,99", 82.8, 12.4, second, R},
                                {"12345678,90", 95.5, 12.7, first, R},
                                {"2749999,73", 95.5, 12.7, second, R},
                                {"99999,99", 108.7, 12.7, second, R}},
                               kBoxHeight);
        const double summary = second + kRowHeight;
        expectTextsInsideBoxes(
            pdf, 1,
            {{"15095678,63", layout.netSumX, 21.2, summary, R}, {"15095678,63", 85.7, 22.5, summary, R}},
            kSummaryHeight - kRowTop);
    }
}

// With a supplier but no lines, neither layout produces a page.
TEST_F(PurchaseLineReportsTest, NoPurchaseLinesGiveNoPage) {
    addSupplier("HURT");
    EXPECT_EQ(render(titled()).pages, 0);
    EXPECT_EQ(render(plain()).pages, 0);
}

} // namespace
