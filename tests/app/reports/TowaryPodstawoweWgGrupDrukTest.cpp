/*
 * Tests the goods-by-group print report by filling the group and goods tables, rendering the
 * report's QuickRep1 to a PDF and checking where its words land. addGroup leaves the new group
 * current, addGood appends goods to a given group, showGroup switches the current group and render
 * writes a fresh PDF each time it is called. SetUp must open both tables first, because the
 * helpers only append and post. Expected positions are millimetres from the left and top margins;
 * where raw PdfWord coordinates are compared, kMargin is added to them.
 */
#include "ReportPdf.h"
#include "app/data/Modul_Danych1.h"
#include "app/reports/TowaryPodstawoweWgGrup_Druk.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/platform/report/PolishRegion.h"

#include <algorithm>
#include <cmath>

namespace {

// The page header band is 13.5 mm tall, so the first detail row's words start at 10 + 13.5 + 0.5 =
// 24 mm from the paper's top, which is the 14.0 mm below the margin used for "Marchew" in the
// first test.
constexpr double kHeaderHeight = 13.5;
// Row pitch in millimetres, used as the step between consecutive row numbers.
constexpr double kRowHeight = 5.0;
constexpr double kFirstRowTop = kMargin + kHeaderHeight + 0.5;
// Right edge of the LP column, from its left 1.1 mm plus width 9.8 mm, giving 10.9 mm from the
// left margin, where the right-aligned row numbers end.
constexpr double kLpRight = 1.1 + 9.8;
// Edges of the goods sequence-number column, 12.7 mm to 27.0 mm from the left margin; the
// right-aligned NrKol value ends at the right edge.
constexpr double kNrTowLeft = 12.7;
constexpr double kNrTowRight = 12.7 + 14.3;

class TowaryPodstawoweWgGrupDrukTest : public ProgramFixture {
protected:
    // Both tables are opened after the fixture's own set-up, so every test can append rows without
    // opening them itself.
    void SetUp() override {
        ProgramFixture::SetUp();
        ModulDanych1->TableGrupyTowarow->open();
        ModulDanych1->TableTowaryPodstawowe->open();
    }

    // The new group's Numer; the group stays current, so the goods table shows its goods.
    int addGroup(const QString& name) {
        // Numer is read back after post, so the caller gets the value the table holds for the
        // posted row and can pass it to addGood and showGroup.
        tz::db::Table& groups = *ModulDanych1->TableGrupyTowarow;
        groups.append();
        groups.setFieldValue("Grupa", name);
        groups.post();
        return groups.fieldValue("Numer").toInt();
    }

    void showGroup(int number) { ASSERT_TRUE(ModulDanych1->TableGrupyTowarow->locate("Numer", number)); }

    // Nazwa is always "Pełna nazwa " plus the symbol, so a test can tell that the full name never
    // prints (only the symbol does); nrKol may be a null Value to leave the sequence number empty.
    void addGood(int group, const QString& groupName, const QString& symbol, const tz::db::Value& nrKol) {
        tz::db::Table& goods = *ModulDanych1->TableTowaryPodstawowe;
        goods.append();
        goods.setFieldValue("NumerGrupy", group);
        goods.setFieldValue("Grupa", groupName);
        goods.setFieldValue("NrKol", nrKol);
        goods.setFieldValue("Symbol", symbol);
        goods.setFieldValue("Nazwa", "Pełna nazwa " + symbol);
        goods.post();
    }

    PdfDocument render() {
        // Renders to the same file under the fixture's root folder on every call, overwriting the
        // previous PDF.
        return renderPdf(*TowaryPodstawoweWgGrupDruk->QuickRep1, root.filePath("towary.pdf"));
    }

    // The symbols printed in the name column, in printing order.
    static QStringList printedSymbols(const PdfDocument& pdf) {
        // The top bound keeps out the "NAZWA" column title, which stands at the same left edge but
        // at 17.4 mm from the paper's top.
        QStringList symbols;
        for (const PdfWord& word : pdf.words)
            if (std::abs(word.left - (kMargin + 29.6)) < kHalfMm && word.top > kFirstRowTop - kHalfMm)
                symbols << word.text;
        return symbols;
    }
};

TEST_F(TowaryPodstawoweWgGrupDrukTest, TitlesColumnTitlesAndFieldsStandAtTheirPositions) {
    // The Polish region stays in force for the whole test, so the date and numbers are formatted
    // the way that region formats them.
    const PolishRegion region;
    const int group = addGroup("Warzywa");
    addGood(group, "Warzywa", "Marchew", 1234);
    const PdfDocument pdf = render();
    ASSERT_EQ(pdf.pages, 1);

    // The 180 dashes starting at x 0 and y 4.0 form the rule under the titles.
    expectWordsAt(pdf, 1,
                  {{"Strona:", 1.6, 1.1},
                   {"TOWARY", 65.4, 1.1},
                   {"Data:", 154.5, 0.8},
                   {QString(180, u'-'), 0.0, 4.0},
                   {"LP", 1.1, 7.4},
                   {"NR", 12.7, 7.4},
                   {"NAZWA", 29.6, 7.4},
                   {"NR", 111.1, 7.4},
                   {"NAZWA", 129.1, 7.4},
                   {"Marchew", 29.6, 14.0},
                   {"Warzywa", 129.1, 14.0}});
    EXPECT_EQ(wordAfter(pdf, 1, "TOWARY"), "PODSTAWOWE");
    EXPECT_EQ(wordAfter(pdf, 1, "Strona:"), "1");
    EXPECT_EQ(wordAfter(pdf, 1, "Data:"), "14.05.2010") << "the regional short date";

    // Right-aligned whole numbers in plain decimal, no regional thousands separator.
    const auto number = pdf.find("1234");
    // Exactly one match shows the sequence number printed as one word, with no thousands separator
    // splitting it.
    ASSERT_EQ(number.size(), 1u);
    EXPECT_NEAR(number[0].right, kMargin + kNrTowRight, kHalfMm);
    // The group's number may also appear as other words, such as the page or row number, so only
    // the last match is checked against the group-number column's right edge (111.1 + 15.9 mm).
    const auto groupNumber = pdf.find(QString::number(group));
    ASSERT_FALSE(groupNumber.empty());
    EXPECT_NEAR(groupNumber.back().right, kMargin + 111.1 + 15.9, kHalfMm);
    // Exactly one row number stands in the LP column below the header, one per printed good.
    EXPECT_EQ(numbersEndingAt(pdf, 1, kLpRight, kFirstRowTop - kHalfMm).size(), 1u);
    EXPECT_TRUE(pdf.find("Pełna").empty()) << "the short name prints, not the full one";
}

TEST_F(TowaryPodstawoweWgGrupDrukTest, TheGroupNumberTitleEndsBeforeItsColumnLine) {
    const int group = addGroup("Warzywa");
    addGood(group, "Warzywa", "Marchew", 1);
    // The prepared report is kept so its line drawing ops can be read directly, while the PDF
    // supplies the measured title word.
    const tz::report::PreparedReport prepared = TowaryPodstawoweWgGrupDruk->QuickRep1->prepare();
    const PdfDocument pdf = render();
    const auto title = pdf.find("GRUPY");
    ASSERT_FALSE(title.empty());
    const PdfWord& groupTitle = title.front(); // "NR GRUPY" comes before "NAZWA GRUPY"
    std::vector<double> lines; // vertical lines beside the title, between its left and the next title
    // Copies the first prepared page; at() fails loudly if the report prepared no page.
    const tz::report::PreparedPage page = prepared.pages.at(0);
    // Keeps vertical lines lying between the NR GRUPY and NAZWA GRUPY column titles that overlap
    // the title word's height.
    for (const tz::report::PageOp& op : page.ops)
        if (op.kind == tz::report::PageOp::Kind::Line && op.line.x1() == op.line.x2() &&
            op.line.x1() > kMargin + 111.1 && op.line.x1() < kMargin + 129.1 &&
            std::min(op.line.y1(), op.line.y2()) < groupTitle.bottom &&
            std::max(op.line.y1(), op.line.y2()) > groupTitle.top)
            lines.push_back(op.line.x1());
    // One such line must exist, and it must stand at least 0.5 mm to the right of the title's
    // right edge.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GE(lines[0] - groupTitle.right, 0.5) << "the title keeps clear of its right line";
}

// Goods are appended out of symbol order and across two groups; only the current group's goods
// should print, sorted by symbol, which puts "Śliwka" after "Jabłko".
TEST_F(TowaryPodstawoweWgGrupDrukTest, ListsTheGoodsOfTheCurrentGroupInSymbolOrder) {
    const int vegetables = addGroup("Warzywa");
    const int fruit = addGroup("Owoce");
    const int empty = addGroup("Pusta");
    addGood(vegetables, "Warzywa", "Por", 1);
    addGood(fruit, "Owoce", "Śliwka", 3);
    addGood(vegetables, "Warzywa", "Cebula", 2);
    addGood(fruit, "Owoce", "Jabłko", 1);
    addGood(fruit, "Owoce", "Gruszka", 2);

    showGroup(fruit);
    PdfDocument pdf = render();
    EXPECT_EQ(printedSymbols(pdf), QStringList({"Gruszka", "Jabłko", "Śliwka"}));
    // "Warzywa" would show up in the group-name column if any vegetable printed while the fruit
    // group is current.
    EXPECT_TRUE(pdf.find("Warzywa").empty());
    expectRowNumbersRunOn(pdf, kLpRight, kFirstRowTop - kHalfMm, kRowHeight, 3);

    showGroup(vegetables);
    pdf = render();
    EXPECT_EQ(printedSymbols(pdf), QStringList({"Cebula", "Por"}));
    expectRowNumbersRunOn(pdf, kLpRight, kFirstRowTop - kHalfMm, kRowHeight, 2);

    showGroup(empty);
    // The third group has no goods, so the report renders zero pages.
    EXPECT_EQ(render().pages, 0) << "a group without goods gives no page";
}

TEST_F(TowaryPodstawoweWgGrupDrukTest, LongListRepeatsThePageHeaderAndRunsTheRowNumbersOn) {
    // With 52 rows per page, 60 goods give 52 rows on page 1 and 8 on page 2.
    constexpr int goods = 60; // 52 rows fill a page
    const int group = addGroup("Warzywa");
    for (int n = 1; n <= goods; ++n)
        addGood(group, "Warzywa", QString("T%1").arg(n, 3, 10, QChar('0')), n);
    const PdfDocument pdf = render();
    ASSERT_EQ(pdf.pages, 2);
    // Each page must repeat the header titles and carry its own page number after "Strona:".
    for (int page = 1; page <= pdf.pages; ++page) {
        for (const auto& [word, x, y] :
             {std::tuple{"TOWARY", 65.4, 1.1}, {"LP", 1.1, 7.4}, {"NR", 111.1, 7.4}, {"NAZWA", 129.1, 7.4}})
            EXPECT_TRUE(hasWordAt(pdf, page, word, x, y)) << word << " on page " << page;
        EXPECT_EQ(wordAfter(pdf, page, "Strona:"), QString::number(page));
    }
    // Row numbers must run 1..60 across both pages rather than restarting on page 2.
    expectRowNumbersRunOn(pdf, kLpRight, kFirstRowTop - kHalfMm, kRowHeight, goods);
}

TEST_F(TowaryPodstawoweWgGrupDrukTest, GoodWithoutSequenceNumberPrintsNothingInItsColumn) {
    const int group = addGroup("Warzywa");
    // A default Value leaves NrKol null for the first good.
    addGood(group, "Warzywa", "Bez", tz::db::Value());
    addGood(group, "Warzywa", "Ma", 7);
    const PdfDocument pdf = render();
    ASSERT_EQ(pdf.pages, 1);
    QStringList inColumn;
    // Gathers words below the header lying wholly inside the NrKol column, with 0.05 mm slack on
    // each edge.
    for (const PdfWord& word : pdf.words)
        if (word.top > kFirstRowTop - kHalfMm && word.left >= kMargin + kNrTowLeft - 0.05 &&
            word.right <= kMargin + kNrTowRight + 0.05)
            inColumn << word.text;
    EXPECT_EQ(inColumn, QStringList({"7"})) << "only the second row's number";
}

} // namespace
