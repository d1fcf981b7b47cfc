/*
 * Tests the three print buttons of the purchase review, each inside the review window the main
 * window opens. A helper clicks a button, catches the preview window as it shows, and records the
 * text it drew with the fonts used. It also reads TMP, which is set to a bogus folder beforehand,
 * so the tests can see the working directory put there while printing. The checks cover which
 * supplier's lines and which restaurant appear, the font choice, stored supplier totals, and the
 * table filters, links and indexes left behind afterwards.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "app/reports/WartoscKupionychTowarow_Druk.h"
#include "app/reports/ZakupioneTowaryDruk1Talz.h"
#include "app/reports/ZakupioneTowaryDrukTalz.h"
#include "app/shell/MeniTalz.h"
#include "platform/os/DateFormat.h"
#include "platform/os/NumberFormat.h"
#include "platform/report/Items.h"
#include "platform/report/PreviewWindow.h"
#include "tests/app/purchases/TowaryFixture.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/support/Printers.h"

#include <QDir>

namespace {

using tz::report::ReportFont;

// What a preview showed: every text drawn, with its font.
struct Printed {
    bool shown = false;
    // Keyed by text, so a text drawn twice keeps the font of its last drawing.
    QMap<QString, ReportFont> texts;
    // TMP as it stood while the preview was open.
    QString tmp;

    bool has(const QString& text) const { return texts.contains(text); }
};

class TowaryDrukTest : public TowaryFixture {
protected:
    static void addRestaurant(const QString& symbol, const QString& active) {
        tz::db::Table& r = *ModulDanych1->TableWlasciciel;
        r.open();
        r.append();
        r.setFieldValue("Symbol", symbol);
        r.setFieldValue("AktywnyString", active);
        r.post();
    }

    // Clicks a print button with its preview closed as soon as it shows; `alsoInside` runs while it is open.
    static Printed print(tz::forms::Button* button, const std::function<void()>& alsoInside = {}) {
        Printed printed;
        // Any other modal window is ignored. The handler reads the report only while the preview
        // is up, before it closes.
        whenModalShown([&](QWidget* w) {
            auto* preview = qobject_cast<tz::report::PreviewWindow*>(w);
            if (!preview)
                return;
            printed.shown = true;
            if (alsoInside)
                alsoInside();
            printed.tmp = qEnvironmentVariable("TMP");
            // Only text operations are kept; other page operations are skipped.
            for (const auto& page : preview->report().pages)
                for (const auto& op : page.ops)
                    if (op.kind == tz::report::PageOp::Kind::Text)
                        printed.texts.insert(op.text, op.font);
        });
        button->click();
        return printed;
    }

    static tz::report::Item& item(tz::report::Report& report, const char* name) {
        return report.item(QString::fromLatin1(name));
    }
    static QString caption(tz::report::Report& report, const char* name) {
        return report.item<tz::report::Label>(QString::fromLatin1(name)).caption();
    }
    static ReportFont detailFont(tz::report::Report& report) { return report.band("QRBand2").font(); }
};

TEST_F(TowaryDrukTest, Drukuj1TakesPeriodSupplierRestaurantAndFontFromTheWindow) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    const int b = addSupplier(QStringLiteral("BETA"));
    addPurchase(a, {2025, 1, 15}, 1, 0.1, 1.1, QStringLiteral("ZIEMNIAKI"));
    addPurchase(b, {2025, 1, 15}, 2, 0.2, 2.2, QStringLiteral("CEBULA"));
    addRestaurant(QStringLiteral("DOM"), QStringLiteral("tak"));
    // Only this restaurant is marked with "TAK" in capitals; the test expects it printed and the
    // owner cursor left on it, while "DOM" with lower-case "tak" is passed over.
    addRestaurant(QStringLiteral("BAR"), QStringLiteral("TAK"));
    // A folder that cannot be the working directory, so the check during preview shows that
    // printing replaced it.
    qputenv("TMP", "/nowhere");
    tz::report::Report& report = *ZakupioneTowaryDruk->QuickRep1;
    inReview([&] {
        ModulDanych1->TableDostawcy->first();
        pickKind(ThisYear);
        Towary->RadioGroupCzcionka->setItemIndex(2);
        const Printed one = print(Towary->BitBtnDrukuj2);
        ASSERT_TRUE(one.shown);
        EXPECT_EQ(one.tmp, QDir::currentPath());
        EXPECT_EQ(caption(report, "QRLabelOkres"), "2025");
        for (const char* text : {"2025", "Dostawca:", "ALFA", "BAR", "ZIEMNIAKI"})
            EXPECT_TRUE(one.has(text)) << text;
        EXPECT_FALSE(one.has("CEBULA")) << "only the current supplier's lines";
        // Font choice 2 gives Small Fonts at size 5 on the detail band and on the texts drawn in
        // it.
        EXPECT_EQ(detailFont(report).name, "Small Fonts");
        EXPECT_EQ(detailFont(report).size, 5);
        EXPECT_EQ(one.texts.value("ZIEMNIAKI").name, "Small Fonts");
        EXPECT_EQ(one.texts.value("ZIEMNIAKI").size, 5);
        EXPECT_EQ(ModulDanych1->TableWlasciciel->fieldByName("Symbol").asString(), "BAR");

        // all suppliers, no restaurant marked exactly "TAK", a period typed in
        tz::db::Table& r = *ModulDanych1->TableWlasciciel;
        r.edit();
        // Edits the current owner row, BAR, so that no row is left marked with exactly "TAK".
        r.setFieldValue("AktywnyString", "Tak");
        r.post();
        Towary->RadioGroupDlaDostawcow->setItemIndex(1);
        // Index -1 stands for a period the user typed rather than picked from the list.
        Towary->ComboBoxWybierzOkres->setItemIndex(-1);
        // Taken before printing, to show this action writes no supplier totals.
        const QList<double> totalsA = storedTotals(a), totalsB = storedTotals(b);
        const Printed all = print(Towary->BitBtnDrukuj2);
        ASSERT_TRUE(all.shown);
        EXPECT_EQ(caption(report, "QRLabelOkres"), "2025") << "a typed period keeps the last caption";
        EXPECT_FALSE(item(report, "QRLabelDostawcaInd").isEnabled());
        EXPECT_FALSE(item(report, "QRDBTextDostawcaInd").isEnabled());
        EXPECT_FALSE(item(report, "QRLabelRestauracjaSymbol").isEnabled());
        EXPECT_TRUE(all.has("Restauracja:"));
        for (const char* text : {"Dostawca:", "BAR", "ALFA"})
            EXPECT_FALSE(all.has(text)) << text;
        EXPECT_TRUE(all.has("ZIEMNIAKI") && all.has("CEBULA"));
        EXPECT_EQ(storedTotals(a), totalsA);
        EXPECT_EQ(storedTotals(b), totalsB);
        // After the all-suppliers print, the line table is left unlinked from suppliers and
        // ordered by symbol.
        EXPECT_EQ(ModulDanych1->TableTowary->masterSource(), nullptr);
        EXPECT_EQ(ModulDanych1->TableTowary->indexName(), "SymbolInd");
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(TowaryDrukTest, TheFontChoiceReachesBothPurchaseReportsAndNeverTheSupplierValues) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    addPurchase(a, {2025, 1, 15}, 1, 0.1, 1.1, QStringLiteral("ZIEMNIAKI"));
    tz::report::Report& copies = *ZakupioneTowaryDruk1->QuickRep1;
    tz::report::Report& values = *WartoscKupionychTowarowDruk->QuickRep1;
    const ReportFont valuesDetail = values.band("QRBand3").font();
    const ReportFont valuesSummary = values.band("QRBand2").font();
    const ReportFont titled = detailFont(*ZakupioneTowaryDruk->QuickRep1);
    qputenv("TMP", "/nowhere");
    inReview([&] {
        pickKind(WholePeriod);
        Towary->RadioGroupCzcionka->setItemIndex(1);
        const Printed small = print(Towary->BitBtnDrukuj1);
        ASSERT_TRUE(small.shown);
        EXPECT_EQ(small.tmp, QDir::currentPath());
        // Choice 1 gives Small Fonts 7 and choice 0 gives Times New Roman 8 on the copies report.
        EXPECT_EQ(detailFont(copies), (ReportFont{"Small Fonts", 7}));
        EXPECT_EQ(small.texts.value("ZIEMNIAKI"), (ReportFont{"Small Fonts", 7}));
        // The copies action must not change the titled report's detail font.
        EXPECT_EQ(detailFont(*ZakupioneTowaryDruk->QuickRep1), titled) << "each action sets its own report";

        Towary->RadioGroupCzcionka->setItemIndex(0);
        EXPECT_EQ(print(Towary->BitBtnDrukuj1).texts.value("ZIEMNIAKI"), (ReportFont{"Times New Roman", 8}));

        Towary->RadioGroupCzcionka->setItemIndex(2);
        EXPECT_TRUE(print(Towary->BitBtnDrukuj).shown);
        // Font choice 2 leaves both bands of the values report exactly as designed.
        EXPECT_EQ(values.band("QRBand3").font(), valuesDetail);
        EXPECT_EQ(values.band("QRBand2").font(), valuesSummary);
    });
}

TEST_F(TowaryDrukTest, DrukujStoresEveryPeriodTotalPrintsTheSuppliersWithPurchasesAndRelinks) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    const int b = addSupplier(QStringLiteral("BETA"));
    const int c = addSupplier(QStringLiteral("GAMMA"));
    // Gross 0.004 rounds to zero at two decimals, so ALFA stores 0 and is not printed.
    addPurchase(a, {2025, 1, 15}, 0.004, 0, 0.004, QStringLiteral("GROSZ"));
    addPurchase(b, {2025, 1, 15}, 1.1, 0.11, 1.21, QStringLiteral("ZIEMNIAKI"));
    addPurchase(b, {2025, 1, 15}, 2.2, 0.22, 2.42, QStringLiteral("CEBULA"));
    // Dated the day before the Today period, so it counts in no total; GAMMA likewise has only
    // yesterday's line and ends with zeros.
    addPurchase(b, {2025, 1, 14}, 100, 10, 110, QStringLiteral("WCZORAJ"));
    addPurchase(c, {2025, 1, 14}, 5, 0.5, 5.5, QStringLiteral("MARCHEW"));
    qputenv("TMP", "/nowhere");
    inReview([&] {
        pickKind(Today);
        Towary->RadioGroupDlaDostawcow->setItemIndex(1);
        // Read while the preview is open: only suppliers with purchases are printed, by a flag and
        // a filter that leave one supplier row.
        unsigned char flagInPreview = 0;
        bool filteredInPreview = false;
        int suppliersInPreview = -1;
        const Printed printed = print(Towary->BitBtnDrukuj, [&] {
            flagInPreview = TylkoDostawcyZZakupami;
            filteredInPreview = ModulDanych1->TableDostawcy->filtered();
            suppliersInPreview = ModulDanych1->TableDostawcy->recordCount();
        });
        ASSERT_TRUE(printed.shown);
        EXPECT_EQ(flagInPreview, 1);
        EXPECT_TRUE(filteredInPreview);
        EXPECT_EQ(suppliersInPreview, 1);
        EXPECT_EQ(printed.tmp, QDir::currentPath());
        EXPECT_TRUE(printed.has("BETA"));
        EXPECT_FALSE(printed.has("ALFA")) << "a gross total that rounds to 0 is not printed";
        EXPECT_FALSE(printed.has("GAMMA"));
        EXPECT_EQ(caption(*WartoscKupionychTowarowDruk->QuickRep1, "QRLabelOkres"),
                  tz::os::formatShortDate(QDate(2025, 1, 15)));

        EXPECT_EQ(storedTotals(a), (QList<double>{0, 0, 0}));
        // BETA's two lines of the 15th: net 1.1 + 2.2 = 3.3, VAT 0.11 + 0.22 = 0.33, gross 1.21 +
        // 2.42 = 3.63.
        EXPECT_EQ(storedTotals(b), (QList<double>{3.3, 0.33, 3.63}));
        EXPECT_EQ(storedTotals(c), (QList<double>{0, 0, 0}));
        // After the preview the flag and filter are cleared, and all three suppliers show again
        // with the cursor on the first.
        EXPECT_EQ(TylkoDostawcyZZakupami, 0);
        tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
        tz::db::Table& lines = *ModulDanych1->TableTowary;
        EXPECT_FALSE(suppliers.filtered());
        EXPECT_EQ(suppliers.recordCount(), 3);
        EXPECT_EQ(suppliers.fieldByName("Symbol").asString(), "ALFA");
        // The line table is relinked to the supplier source by Numer, so it shows the first
        // supplier's line, GROSZ.
        EXPECT_EQ(lines.masterSource(), ModulDanych1->DataSourceDostawcy);
        EXPECT_EQ(lines.masterFields(), "Numer");
        EXPECT_EQ(lines.indexName(), "NumerDostawcyInd");
        EXPECT_EQ(lines.fieldByName("Symbol").asString(), "GROSZ") << "the first supplier's lines";
        EXPECT_EQ(Towary->RadioGroupDlaDostawcow->itemIndex(), 1);
        // The edit box keeps the totals of the supplier visited last, GAMMA with zero, as 8 wide
        // with 2 decimals.
        EXPECT_EQ(Towary->EditSumaBrutto->text(), tz::os::formatNumber(0, 8, 2))
            << "the last supplier's totals";
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

} // namespace
