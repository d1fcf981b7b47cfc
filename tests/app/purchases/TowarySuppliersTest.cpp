/*
 * Tests how the purchases window fills its three sum boxes and each supplier's stored totals from
 * the purchase lines, in selected-supplier mode and all-suppliers mode. Each test seeds suppliers
 * and purchases through the fixture, then acts inside inReview, usually picking a period kind
 * before reading boxes() or storedTotals(). Switching RadioGroupDlaDostawcow changes the lines
 * table's master link and index, the summary label and the supplier grid's column colours. The
 * refresh button, the search button and moving through the grid are the other paths that store
 * totals. Some tests also check that no messages were raised, or which tables the exit button
 * closes.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "platform/forms/Colors.h"
#include "platform/os/NumberFormat.h"
#include "tests/app/purchases/TowaryFixture.h"
#include "tests/support/PolishSettings.h"

#include <QTest>

namespace {

class TowarySuppliersTest : public TowaryFixture {
protected:
    // Net, VAT and gross box texts in that order, so they can be compared as one list against
    // shown().
    QStringList boxes() const {
        return {Towary->EditSumaNetto->text(), Towary->EditSumaVat->text(), Towary->EditSumaBrutto->text()};
    }
    // Builds the expected box texts with the same formatNumber(value, 8, 2) call for each value,
    // so expectations follow the platform's number format instead of hard-coded strings.
    static QStringList shown(double net, double vat, double gross) {
        return {tz::os::formatNumber(net, 8, 2), tz::os::formatNumber(vat, 8, 2),
                tz::os::formatNumber(gross, 8, 2)};
    }
    // Dereferences the column's colour, so it assumes the column has one set.
    static QColor columnColour(int column) { return *Towary->DBGrid2->columns()[column].color; }
    // Symbol of the supplier table's current record, which is the row the supplier grid points at.
    static QString currentSupplier() { return ModulDanych1->TableDostawcy->fieldByName("Symbol").asString(); }
    // Index 0 is "wybranego dostawcy" (selected supplier) and 1 is "wszystkich dostawców" (all
    // suppliers), as the window test lists them.
    void clickMode(int mode) { Towary->RadioGroupDlaDostawcow->setItemIndex(mode); }

    // ALFA with one line of 1 / 0,1 / 1,1 and BETA with one of 2 / 0,2 / 2,2; returns their Numer.
    std::pair<int, int> addAlfaAndBetaWithALineEach() {
        const int a = addSupplier(QStringLiteral("ALFA"));
        const int b = addSupplier(QStringLiteral("BETA"));
        addPurchase(a, {2025, 1, 15}, 1, 0.1, 1.1);
        addPurchase(b, {2025, 1, 15}, 2, 0.2, 2.2);
        return {a, b};
    }
};

TEST_F(TowarySuppliersTest, SumsGoToTheGroszOnceAfterTheLastLine) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    for (int i = 0; i < 3; ++i)
        addPurchase(a, {2025, 1, 15}, 0.1, 0.1, 0.2);
    // Guards the premise: if three 0.1 added up to exactly 0.3 in doubles, the exact 0.3 expected
    // below would prove nothing about rounding the sum to the grosz.
    ASSERT_NE(0.1 + 0.1 + 0.1, 0.3);
    inReview([&] {
        pickKind(Today);
        EXPECT_EQ(storedTotals(a), (QList<double>{0.3, 0.3, 0.6}));
        EXPECT_EQ(boxes(), shown(0.3, 0.3, 0.6));
    });
}

TEST_F(TowarySuppliersTest, ASupplierWithoutPurchasesGetsZerosAndNoSupplierGetsNoRow) {
    addSupplier(QStringLiteral("ALFA"));
    const int b = addSupplier(QStringLiteral("BETA"));
    inReview([&] {
        pickKind(WholePeriod);
        EXPECT_EQ(storedTotals(b), (QList<double>{0, 0, 0}));
        EXPECT_EQ(boxes(), shown(0, 0, 0));
    });

    // Deletes every supplier record between the two reviews, so the second review runs with no
    // current supplier at all.
    tz::db::Table& s = *ModulDanych1->TableDostawcy;
    s.open();
    while (!s.isEmpty())
        s.remove();
    inReview([&] {
        pickKind(WholePeriod);
        EXPECT_EQ(boxes(), shown(0, 0, 0));
        EXPECT_EQ(ModulDanych1->TableDostawcy->recordCount(), 0) << "no supplier row is made for the sums";
    });
    // Neither review may raise a message; the texts are printed if one does.
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(TowarySuppliersTest, AllSuppliersModeSumsTheWholeViewAndStoresNothing) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    const int b = addSupplier(QStringLiteral("BETA"));
    addPurchase(a, {2025, 1, 15}, 1, 0.1, 1.1, QStringLiteral("ZIEMNIAKI"));
    addPurchase(b, {2025, 1, 15}, 2, 0.2, 2.2, QStringLiteral("CEBULA"));
    addPurchase(b, {2025, 1, 14}, 4, 0.4, 4.4, QStringLiteral("MARCHEW"));
    const QColor face = tz::forms::color(tz::forms::NamedColor::ButtonFace);
    const QColor dark = tz::forms::color(tz::forms::NamedColor::DarkShadow3D);
    inReview([&] {
        pickKind(Today);
        // Captured before the switch to show that going to mode 1 writes no supplier totals.
        const QList<double> storedA = storedTotals(a), storedB = storedTotals(b);
        clickMode(1);
        tz::db::Table& lines = *ModulDanych1->TableTowary;
        // In mode 1 the lines table has no master link and uses SymbolInd, so it holds every
        // supplier's lines in symbol order; that is why first() reaches CEBULA ahead of MARCHEW
        // and ZIEMNIAKI.
        EXPECT_EQ(lines.masterSource(), nullptr);
        EXPECT_EQ(lines.masterFields(), QString());
        EXPECT_EQ(lines.indexName(), "SymbolInd");
        EXPECT_EQ(Towary->LabelPodsumowanie->text(), "PODSUMOWANIE DLA WSZYSTKICH DOSTAWCÓW");
        // Today is the 15th, so only ALFA's 1 and BETA's 2 count: 3 / 0,3 / 3,3; the line of the
        // 14th is left out.
        EXPECT_EQ(boxes(), shown(3, 0.3, 3.3));
        EXPECT_EQ(storedTotals(a), storedA);
        EXPECT_EQ(storedTotals(b), storedB);
        // The first three supplier columns (Nr, Dostawca, W.Netto) turn dark in this mode and the
        // other two keep the button face colour.
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(columnColour(c), c < 3 ? dark : face) << c;
        lines.first();
        EXPECT_EQ(lines.fieldByName("Symbol").asString(), "CEBULA");

        // Only the switch sums in this mode: a new period keeps the boxes.
        pickKind(WholePeriod);
        EXPECT_EQ(viewCount(), 3);
        EXPECT_EQ(boxes(), shown(3, 0.3, 3.3));

        clickMode(0);
        EXPECT_EQ(lines.masterSource(), ModulDanych1->DataSourceDostawcy);
        EXPECT_EQ(lines.masterFields(), "Numer");
        EXPECT_EQ(lines.indexName(), "NumerDostawcyInd");
        EXPECT_EQ(Towary->LabelPodsumowanie->text(), "PODSUMOWANIE DLA WYBRANEGO DOSTAWCY");
        EXPECT_EQ(columnColour(0), face);
        EXPECT_EQ(currentSupplier(), "BETA");
        // Back in mode 0 with WholePeriod still picked, BETA's lines of the 15th and the 14th give
        // 2 + 4 = 6 / 0,6 / 6,6, and these are both shown and stored.
        EXPECT_EQ(boxes(), shown(6, 0.6, 6.6));
        EXPECT_EQ(storedTotals(b), (QList<double>{6, 0.6, 6.6}));
    });
}

TEST_F(TowarySuppliersTest, RefreshStoresEverySuppliersTotalsInSupplierModeOnly) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    const int b = addSupplier(QStringLiteral("BETA"));
    const int c = addSupplier(QStringLiteral("GAMMA"));
    addPurchase(a, {2025, 1, 15}, 1, 0.1, 1.1);
    addPurchase(b, {2025, 1, 15}, 2, 0.2, 2.2);
    addPurchase(b, {2025, 1, 15}, 4, 0.4, 4.4);
    addPurchase(c, {2024, 1, 15}, 8, 0.8, 8.8);
    inReview([&] {
        pickKind(Today);
        clickMode(1);
        QTest::mouseClick(Towary->OdswierzanieTablicyDostawcow, Qt::LeftButton);
        EXPECT_EQ(currentSupplier(), "ALFA");
        // BETA still holds -1, showing that the refresh in mode 1 stored nothing even though it
        // moved to the first supplier.
        EXPECT_EQ(storedTotals(b), (QList<double>{-1, -1, -1}));

        clickMode(0);
        ModulDanych1->TableDostawcy->last();
        QTest::mouseClick(Towary->OdswierzanieTablicyDostawcow, Qt::LeftButton);
        // The refresh in mode 0 stores every supplier for Today: ALFA 1, BETA 2 + 4 = 6, and GAMMA
        // 0 because its only line is from 2024; it then ends on the first supplier with the lines
        // table filtered.
        EXPECT_EQ(storedTotals(a), (QList<double>{1, 0.1, 1.1}));
        EXPECT_EQ(storedTotals(b), (QList<double>{6, 0.6, 6.6}));
        EXPECT_EQ(storedTotals(c), (QList<double>{0, 0, 0}));
        EXPECT_EQ(currentSupplier(), "ALFA");
        EXPECT_EQ(boxes(), shown(1, 0.1, 1.1));
        EXPECT_TRUE(ModulDanych1->TableTowary->filtered());
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(TowarySuppliersTest, SearchFindsTheFirstSymbolWithThePrefixAndSumsIt) {
    addSupplier(QStringLiteral("XYZ"));
    addSupplier(QStringLiteral("ABC"));
    const int abd = addSupplier(QStringLiteral("ABD"));
    addPurchase(abd, {2025, 1, 15}, 5, 0.5, 5.5);
    inReview([&] {
        pickKind(WholePeriod);
        const struct {
            const char* text;
            const char* found;
        } cases[] = {{"AB", "ABC"}, {"ABD", "ABD"}, {"ab", "ABD"}, {"Q", "ABD"}, {"X", "XYZ"}};
        for (const auto& c : cases) {
            Towary->EditSzukajDostawcyTowarow->setText(QString::fromUtf8(c.text));
            QTest::mouseClick(Towary->BitBtnSzukaj, Qt::LeftButton);
            EXPECT_EQ(currentSupplier(), c.found) << c.text;
        }
        // ABD's totals were stored while the search had it current, even though the boxes now show
        // XYZ.
        EXPECT_EQ(storedTotals(abd), (QList<double>{5, 0.5, 5.5}));
        EXPECT_EQ(boxes(), shown(0, 0, 0)) << "XYZ has no purchases";
    });
}

TEST_F(TowarySuppliersTest, MovingThroughTheSupplierGridStoresTheSupplierLeftAndTheOneReached) {
    const auto [a, b] = addAlfaAndBetaWithALineEach();
    inReview([&] {
        pickKind(WholePeriod);
        ModulDanych1->TableDostawcy->first();
        tz::db::Table& s = *ModulDanych1->TableDostawcy;
        s.edit();
        // A wrong net total is posted for ALFA, so the check below shows that leaving the row
        // recomputes and overwrites it with 1.
        s.setFieldValue("WartoscNettoSuma", 99.0);
        s.post();
        Towary->DBGrid2->setFocus();
        QTest::keyClick(Towary->DBGrid2, Qt::Key_Down);
        EXPECT_EQ(currentSupplier(), "BETA");
        EXPECT_EQ(storedTotals(a), (QList<double>{1, 0.1, 1.1}));
        EXPECT_EQ(storedTotals(b), (QList<double>{2, 0.2, 2.2}));
        // Counts the one purchase line of the supplier reached, BETA.
        EXPECT_EQ(Towary->LabelLiczbaRekorow->text(), "Liczba zapisów: 1");
    });
}

TEST_F(TowarySuppliersTest, DoubleClickInAllSuppliersModeLinksTheViewToTheSupplier) {
    addAlfaAndBetaWithALineEach();
    inReview([&] {
        pickKind(WholePeriod);
        clickMode(1);
        EXPECT_EQ(viewCount(), 2);
        ModulDanych1->TableDostawcy->first();
        // The grid's double-click handler is called directly on ALFA, the first supplier.
        Towary->DBGrid2->onDblClick(Towary->DBGrid2);
        EXPECT_EQ(viewCount(), 1);
        EXPECT_EQ(ModulDanych1->TableTowary->indexName(), "NumerDostawcyInd");
        EXPECT_EQ(Towary->RadioGroupDlaDostawcow->itemIndex(), 1);
        // The view is linked to one supplier (2 lines become 1, supplier index), yet the radio
        // group and the label stay in all-suppliers mode.
        EXPECT_EQ(Towary->LabelPodsumowanie->text(), "PODSUMOWANIE DLA WSZYSTKICH DOSTAWCÓW");
        EXPECT_EQ(Towary->LabelLiczbaRekorow->text(), "Liczba zapisów: 1");
    });
}

TEST_F(TowarySuppliersTest, ExitClosesItsTablesAndTheSideTableButLeavesTheBasicGoods) {
    tz::db::Table& side = *Towary->TableTowaryRaport;
    // Creates the side table with a single Symbol field so that it can be opened before each exit.
    side.setDatabaseName(QStringLiteral("c:\\Talz\\Dane_bar"));
    side.setTableName(QStringLiteral("TowaryRaport"));
    side.fieldDefs() = {{QStringLiteral("Symbol"), tz::db::FieldType::Alpha, 40}};
    side.createTable();
    for (const bool exists : {false, true}) {
        // The exit closes the side table only when this stored flag is true, as the check on
        // side.active() shows for both values.
        storeSideTableExists(exists);
        side.open();
        ModulDanych1->TableTowaryPodstawowe->open();
        inReview([&] {
            QTest::mouseClick(Towary->BitBtnZamknij, Qt::LeftButton);
            EXPECT_FALSE(Towary->isVisible());
        });
        for (tz::db::Table* t :
             {ModulDanych1->TableDostawcy, ModulDanych1->TableTowary, ModulDanych1->TableGrupyTowarow,
              ModulDanych1->TableWlasciciel, ModulDanych1->TableParametry})
            EXPECT_FALSE(t->active()) << t->tableName().toStdString();
        // The basic goods table is opened before each exit and must still be open afterwards.
        EXPECT_TRUE(ModulDanych1->TableTowaryPodstawowe->active());
        EXPECT_EQ(side.active(), !exists);
        side.close();
    }
}

// Sums past a million keep eight significant digits in the boxes, and past a hundred million the
// boxes turn to the exponent form; the stored totals keep every grosz.
TEST_F(TowarySuppliersTest, TotalsOfMillionsAndHundredsOfMillionsInTheBoxesAndStored) {
    // Polish settings give a comma as the decimal sign and a no-break space between digit groups,
    // which is why grouped() replaces spaces.
    const PolishSettings polish;
    const int a = addSupplier(QStringLiteral("ALFA"));
    const int b = addSupplier(QStringLiteral("BETA"));
    for (int i = 0; i < 3; ++i)
        addPurchase(a, {2025, 1, 15}, 456789.13, 105061.5, 561850.63);
    for (int i = 0; i < 7; ++i)
        addPurchase(b, {2025, 1, 15}, 17636684.39, 4056437.41, 21693121.8);
    const QString nbsp(QChar(0x00a0));
    const auto grouped = [&](const char* text) { return QString::fromLatin1(text).replace(' ', nbsp); };
    inReview([&] {
        pickKind(Today);
        QTest::mouseClick(Towary->OdswierzanieTablicyDostawcow, Qt::LeftButton);
        EXPECT_EQ(currentSupplier(), "ALFA");
        EXPECT_EQ(boxes(),
                  (QStringList{grouped("1 370 367,40"), grouped("315 184,50"), grouped("1 685 551,90")}));
        // 3 × 456789,13 = 1370367,39 is stored to the grosz, while the box with eight significant
        // digits shows 1 370 367,40; gross 1685551,89 likewise shows as 1 685 551,90.
        EXPECT_EQ(storedTotals(a), (QList<double>{1370367.39, 315184.5, 1685551.89}));
        EXPECT_EQ(storedTotals(b), (QList<double>{123456790.73, 28395061.87, 151851852.6}));

        ModulDanych1->TableDostawcy->last();
        int key = Qt::Key_Down;
        // last() has already made BETA current; the key-up handler is called directly so the boxes
        // show BETA's sums, whose 123456790,73 needs more than eight digits and so turns into
        // 1,2345679E8.
        Towary->DBGrid2->onKeyUp(Towary->DBGrid2, key, Qt::NoModifier);
        EXPECT_EQ(boxes(), (QStringList{"1,2345679E8", grouped("28 395 062,00"), "1,5185185E8"}));

        clickMode(1);
        // All suppliers together: 1370367,39 + 123456790,73 = 124827158,12 gives 1,2482716E8, and
        // gross 153537404,49 gives 1,535374E8 with its trailing zero dropped.
        EXPECT_EQ(boxes(), (QStringList{"1,2482716E8", grouped("28 710 246,00"), "1,535374E8"}));
    });
}

} // namespace
