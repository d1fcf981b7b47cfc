/*
 * Checks how Report lays out bands and items onto prepared pages: page breaks, the summary, fonts
 * inherited from bands, disabled items, fields bound to another row source, field texts by value
 * kind, and number masks. texts and findText search a page's ops. The PolishLocale fixture keeps
 * Polish settings and a fixed date for the length of each test.
 */
#include "ListLayout.h"
#include "PolishRegion.h"
#include "platform/report/Items.h"

#include <gtest/gtest.h>

using namespace tz::report;

namespace {

// The pointers point into page.ops, so they stay valid only while that page lives.
std::vector<const PageOp*> texts(const PreparedPage& page) {
    std::vector<const PageOp*> found;
    for (const PageOp& op : page.ops)
        if (op.kind == PageOp::Kind::Text)
            found.push_back(&op);
    return found;
}

// Returns the first text op whose text matches exactly, or nullptr if none does.
const PageOp* findText(const PreparedPage& page, const QString& text) {
    for (const PageOp* op : texts(page))
        if (op->text == text)
            return op;
    return nullptr;
}

// Each test built on this fixture runs with the settings and date held by PolishRegion.
class PolishLocale : public ::testing::Test {
    PolishRegion region;
};

} // namespace

TEST(ReportPages, RowsWithoutAnyRowGiveNoPageNoHeaderNoSum) {
    auto rows = list::makeRows(0);
    auto report = list::makeReport(*rows);
    EXPECT_EQ(report->prepare().pageCount(), 0);
}

TEST(ReportPages, PageBreaksKeepEveryBandWholeAndSummaryComesOnce) {
    // 277 - 22.2 leaves room for 35 rows of 7.1 under the header of each page, and for the 5.3 summary
    // after them.
    struct Case {
        int rows;
        int pages;
    };
    for (const Case& c : {Case{1, 1}, Case{35, 1}, Case{36, 2}, Case{70, 2}, Case{71, 3}}) {
        auto rows = list::makeRows(c.rows);
        auto report = list::makeReport(*rows);
        const PreparedReport prepared = report->prepare();
        EXPECT_EQ(prepared.pageCount(), c.pages) << c.rows << " rows";
        int titles = 0;
        int sums = 0;
        for (const auto& page : prepared.pages) {
            titles += findText(page, "Dostawcy Firmy") != nullptr;
            for (const PageOp* op : texts(page))
                sums += op->font == report->summary()->font();
        }
        EXPECT_EQ(titles, c.pages) << "the page header prints on every page";
        EXPECT_EQ(sums, 1);
    }
}

TEST(ReportPages, WalkStartsAtTheFirstRowWhereverTheCursorStands) {
    auto rows = list::makeRows(3);
    // The cursor is moved off the first row before preparing.
    rows->next();
    rows->next();
    auto report = list::makeReport(*rows);
    const PreparedReport prepared = report->prepare();
    EXPECT_NE(findText(prepared.pages[0], "S1"), nullptr);
    // After preparing, the cursor is left at the end of the rows.
    EXPECT_TRUE(rows->eof());
}

TEST(ReportFonts, BandFontChangeReachesItemsThatTakeTheirParentsFont) {
    auto rows = list::makeRows(1);
    auto report = list::makeReport(*rows);
    // This item has its own font, so the band font change below must not reach it.
    report->item("fieldFaktura").setFont({"Arial", 10, true});
    ReportFont& font = report->band("detail").font();
    font.name = "Small Fonts";
    font.size = 5;

    const PreparedPage page = report->prepare().pages[0];
    const PageOp* symbol = findText(page, "S1");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->font, (ReportFont{"Small Fonts", 5}));
    const PageOp* own = findText(page, "False");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->font, (ReportFont{"Arial", 10, true}));
    EXPECT_EQ(findText(page, "Dostawcy Firmy")->font, (ReportFont{"Times New Roman", 14, true}));
}

TEST(ReportItems, DisabledItemPrintsNothingAndLeavesItsSpaceBlank) {
    auto rows = list::makeRows(1);
    auto report = list::makeReport(*rows);
    report->item("title").setEnabled(false);
    report->item("fieldSymbol").setEnabled(false);
    const PreparedPage page = report->prepare().pages[0];
    EXPECT_EQ(findText(page, "Dostawcy Firmy"), nullptr);
    EXPECT_EQ(findText(page, "S1"), nullptr);
    for (const PageOp& op : page.ops)
        EXPECT_FALSE(op.kind == PageOp::Kind::Fill && op.rect.left() == 10 + 10.8 && op.rect.top() > 30)
            << "a disabled item paints no background either";
}

TEST(ReportItems, LabelCaptionSetAtRunTimePrintsOnTheNextPreparation) {
    auto rows = list::makeRows(1);
    auto report = list::makeReport(*rows);
    // The caption is set after the layout was built and still shows up in the next prepare().
    report->item<Label>("title").setCaption("Maj");
    EXPECT_NE(findText(report->prepare().pages[0], "Maj"), nullptr);
}

TEST(ReportItems, UnknownItemOrWrongKindIsRefused) {
    auto rows = list::makeRows(1);
    auto report = list::makeReport(*rows);
    EXPECT_THROW(report->item("nothing"), std::out_of_range);
    // Asking for a Label under the name of a DataField fails with the same exception as an unknown
    // name.
    EXPECT_THROW(report->item<Label>("fieldCena"), std::out_of_range);
    EXPECT_THROW(report->band("nothing"), std::out_of_range);
}

TEST(ReportItems, FieldOfAnotherSourcePrintsThatSourcesCurrentRow) {
    MemoryRowSource supplier({"Symbol"});
    supplier.append({"DOST-7"});
    auto rows = list::makeRows(1);
    auto report = list::makeReport(*rows);
    // The supplier source is never moved, so its current row is the one appended row.
    report->pageHeader()->add<DataField>("supplier", "Symbol", Geometry{17.2, 13.0, 74.1}, &supplier);
    EXPECT_NE(findText(report->prepare().pages[0], "DOST-7"), nullptr);
}

TEST_F(PolishLocale, FieldTextsFollowTheirKind) {
    MemoryRowSource rows(list::fields);
    // Row A has every value null. Its unmasked fields print empty text, while the masked Cena
    // prints 0,00.
    rows.append({"A", QVariant(), QVariant(), QVariant(), QVariant()});
    rows.append({"B", "", 7, 12.5, true});
    rows.append({"C", "", -3, -0.001, false});
    auto report = list::makeReport(rows);
    const PreparedPage page = report->prepare().pages[0];

    const auto cell = [&](const QString& field, int row) {
        // Each cell's top is the page margin plus the header height plus one detail height per
        // earlier row plus the item's offset in the band. Row 2 therefore sits exactly one
        // detailHeight below row 1.
        const double top = 10 + list::headerHeight + (row - 1) * list::detailHeight + list::detailTop;
        QStringList found;
        for (const PageOp* op : texts(page))
            if (op->rect.top() == top && op->rect.left() == 10 + list::column(field).x)
                found << op->text;
        // Texts at the same spot are joined with '|', so a duplicate op would show up as an extra
        // part.
        return found.join('|');
    };
    EXPECT_EQ(cell("Faktura", 1), "");
    EXPECT_EQ(cell("NrKol", 1), "");
    EXPECT_EQ(cell("Cena", 1), "0,00") << "an empty number prints as zero under a mask";
    EXPECT_EQ(cell("Cena", 2), "12,50");
    EXPECT_EQ(cell("Faktura", 2), "True");
    EXPECT_EQ(cell("NrKol", 2), "7");
    // -0.001 rounds to 0,00 under the mask and gets no minus sign.
    EXPECT_EQ(cell("Cena", 3), "0,00") << "no sign before a zero";
    EXPECT_EQ(cell("Faktura", 3), "False");
    EXPECT_EQ(cell("NrKol", 3), "-3");
    EXPECT_NE(findText(page, "12,50"), nullptr);
}

TEST_F(PolishLocale, SumRunsOverTheWholeReportAndSystemFieldsFormatTheirValue) {
    auto rows = list::makeRows(80); // three pages
    auto report = list::makeReport(*rows);
    const PreparedReport prepared = report->prepare();
    ASSERT_EQ(prepared.pageCount(), 3);
    // 1..80 plus 80 halves
    EXPECT_NE(findText(prepared.pages[2], "3280,00"), nullptr);
    EXPECT_NE(findText(prepared.pages[1], "Strona: 2"), nullptr);
    EXPECT_NE(findText(prepared.pages[2], "Data: 14.05.2010"), nullptr);
}

TEST(NumberMaskTest, RejectsFormsItCannotPrint) {
    // Each of these masks is refused when constructed.
    for (const char* mask : {"", "#,##0.00", "0.", "00.0"})
        EXPECT_THROW(NumberMask{mask}, std::invalid_argument) << mask;
    // The decimal separator is passed to format. Three mask decimals keep .125 exactly.
    EXPECT_EQ(NumberMask("0.000").format(1234567.125, ','), "1234567,125");
}
