/*
 * Renders the supplier list report (DostawcyDruk) to PDF and checks where its words land on the
 * page. Each test appends suppliers through the fixture's add() and then reads the words back from
 * the file. The checks cover the page header, the column titles, field placement, row numbering
 * across several pages, wrapping of a long address, and an empty table. Positions are millimetres
 * from the page margin, as the ReportPdf helpers take them.
 */
#include "ReportPdf.h"
#include "app/data/Modul_Danych1.h"
#include "app/reports/Dostawcy_Druk.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/platform/report/PolishRegion.h"

#include <cmath>
#include <set>

namespace {

constexpr double kHeaderHeight = 22.2;
constexpr double kRowHeight = 7.1;
// The top of the first detail row on paper: the margin, the page header, then 2.1 mm down into the
// row.
constexpr double kFirstRowTop = kMargin + kHeaderHeight + 2.1;
// The right edge of the Lp column, 0.3 mm from the left plus its 9.5 mm width; row numbers are
// right-aligned to it.
constexpr double kLpRight = 0.3 + 9.5;

struct Supplier {
    QString symbol;
    QString address;
    QString email;
    QString phone;
};

class DostawcyDrukTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ModulDanych1->TableDostawcy->open();
    }

    // The full name is written with a "Nazwa pełna " prefix so that the first test can show it
    // never reaches the page.
    void add(const Supplier& s) {
        tz::db::Table& table = *ModulDanych1->TableDostawcy;
        table.append();
        table.setFieldValue("Nazwa", "Nazwa pełna " + s.symbol);
        table.setFieldValue("Symbol", s.symbol);
        table.setFieldValue("Adres", s.address);
        table.setFieldValue("E_mail", s.email);
        table.setFieldValue("Telefon", s.phone);
        table.post();
    }

    PdfDocument render() { return renderPdf(*DostawcyDruk->QuickRep1, root.filePath("dostawcy.pdf")); }
};

TEST_F(DostawcyDrukTest, TitlesColumnTitlesAndFieldsStandAtTheirPositions) {
    const PolishRegion region;
    add({"HURTOWNIA", "Kraków", "biuro@hurt.pl", "123-45-67"});
    const PdfDocument pdf = render();
    ASSERT_EQ(pdf.pages, 1);

    expectWordsAt(pdf, 1,
                  {{"Dostawcy", 68.3, 2.1},
                   {"Data:", 135.7, 2.4},
                   {"Strona:", 135.7, 6.3},
                   {QString(119, u'_'), 0.3, 11.9},
                   {"Symbol", 10.8, 16.9},
                   {"Adres", 58.5, 16.9},
                   {"E-mail", 114.6, 16.9},
                   {"Telefon", 152.7, 16.9},
                   {"HURTOWNIA", 10.8, 24.3},
                   {"Kraków", 58.5, 24.3},
                   {"biuro@hurt.pl", 114.6, 24.3},
                   {"123-45-67", 152.7, 24.3}});
    EXPECT_EQ(wordAfter(pdf, 1, "Dostawcy"), "Firmy");

    const auto lp = pdf.find("Lp");
    ASSERT_EQ(lp.size(), 1u);
    // "Lp" must be centred in its 9.5 mm column and sit half a millimetre higher than the other
    // column titles.
    EXPECT_NEAR((lp[0].left + lp[0].right) / 2, kMargin + 0.3 + 9.5 / 2, kHalfMm) << "centred";
    EXPECT_NEAR(lp[0].top, pdf.find("Symbol").at(0).top - 0.5, 0.2) << "half a millimetre above the others";

    EXPECT_EQ(wordAfter(pdf, 1, "Data:"), "14.05.2010") << "the regional short date";
    EXPECT_EQ(wordAfter(pdf, 1, "Strona:"), "1");
    // Only the single row's "1" ends at the Lp edge below the first row's top.
    EXPECT_EQ(numbersEndingAt(pdf, 1, kLpRight, kFirstRowTop - kHalfMm).size(), 1u)
        << "row number right-aligned";
    EXPECT_TRUE(pdf.find("pełna").empty()) << "the supplier's name is not printed";
}

TEST_F(DostawcyDrukTest, LongListRepeatsThePageHeaderAndRunsTheRowNumbersOn) {
    // At 35 rows a page, 80 suppliers fill two pages and put 10 rows on a third.
    constexpr int suppliers = 80; // 35 rows fill a page
    for (int n = 1; n <= suppliers; ++n)
        add({QString("D%1").arg(n), "Ulica", "", ""});
    const PdfDocument pdf = render();
    ASSERT_EQ(pdf.pages, 3);
    for (int page = 1; page <= pdf.pages; ++page) {
        expectWordsAt(pdf, page,
                      {{"Dostawcy", 68.3, 2.1},
                       {"Strona:", 135.7, 6.3},
                       {"Symbol", 10.8, 16.9},
                       {"Telefon", 152.7, 16.9}});
        EXPECT_EQ(wordAfter(pdf, page, "Strona:"), QString::number(page));
    }
    expectRowNumbersRunOn(pdf, kLpRight, kFirstRowTop - kHalfMm, kRowHeight, suppliers);
}

TEST_F(DostawcyDrukTest, LongAddressWrapsInsideItsBoxAndTheRowKeepsItsHeight) {
    const QString address = "Aleja Niepodległości numer dwieście trzydzieści siedem lokal czternaście";
    add({"PIERWSZY", address, "", ""});
    add({"DRUGI", "Krótka 2", "", ""});
    const PdfDocument pdf = render();

    std::set<double> lineTops;
    for (const PdfWord& word : pdf.words) {
        // Only words of the address count, and only from the first row down, so the page header is
        // skipped.
        if (!address.contains(word.text) || word.top < kFirstRowTop - kHalfMm)
            continue;
        EXPECT_GE(word.left, kMargin + 58.5 - 0.05) << word.text.toStdString();
        EXPECT_LE(word.right, kMargin + 58.5 + 55.3 + 0.05) << word.text.toStdString();
        EXPECT_LE(word.bottom, kFirstRowTop - 2.1 + kRowHeight + 0.05)
            << word.text.toStdString() << ": no cut line runs across the row's frame";
        // Tops are rounded to a tenth of a millimetre, so all words on one printed line collapse
        // into one entry.
        lineTops.insert(std::round(word.top * 10) / 10);
    }
    EXPECT_EQ(lineTops.size(), 1u) << "the one whole line that fits the box";
    // The second row still starts one row height below the first, so the wrapped address did not
    // stretch its row.
    EXPECT_NEAR(pdf.find("DRUGI").at(0).top - pdf.find("PIERWSZY").at(0).top, kRowHeight, 0.05);
}

// With no rows, the prepared report has no pages and the written PDF has none either.
TEST_F(DostawcyDrukTest, EmptySupplierTableGivesNoPage) {
    EXPECT_EQ(DostawcyDruk->QuickRep1->prepare().pageCount(), 0);
    EXPECT_EQ(render().pages, 0);
}

} // namespace
