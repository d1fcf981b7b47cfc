/*
 * Drives the program through the fixture's steps of one purchase and checks the result twice: in
 * the stored rows, read with SQLite, and in the windows the user sees. Small helpers pick a row
 * out of a read file and gather a supplier's three totals, and one function holds every field
 * expected on the stored purchase line. The first test compares the register files before and
 * after a restart and then reopens the purchase and supplier windows. The second ends the program
 * and checks that no write was left open, that every file in the data folder passes SQLite's
 * check, and what each register holds.
 */
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/e2e/RoadFixture.h"
#include "tests/support/UserGestures.h"

#include <QDir>

namespace {

using RoadOfOnePurchaseTest = RoadFixture;

// The seven data files the road writes, purchase lines included; each is compared row for row
// across the restart and must exist after the program ends.
const QStringList kRegisterFiles{"Wlasciciel.DB",   "StawkiVat.db",        "JednostkiMiar.DB", "Dostawcy.db",
                                 "GrupyTowarow.DB", "TowaryPodstawowe.db", "Towary.DB"};

// A count other than one is recorded without stopping the test; with no rows, value(0) gives an
// empty map, so the later field checks fail one by one instead of crashing.
QVariantMap onlyRow(const QList<QVariantMap>& rows) {
    EXPECT_EQ(rows.size(), 1);
    return rows.value(0);
}

// Fields are compared as text and the first match wins; when none matches, the failure is recorded
// and an empty map returned, so the caller's checks fail rather than stop.
QVariantMap rowWhere(const QList<QVariantMap>& rows, const QString& field, const QString& value) {
    for (const QVariantMap& row : rows)
        if (row.value(field).toString() == value)
            return row;
    ADD_FAILURE() << "no row with " << field.toStdString() << " " << value.toStdString();
    return {};
}

// Net, VAT, gross, in the order of the {kNet, kVat, kGross} lists it is compared with.
QList<double> totals(const QVariantMap& supplier) {
    return {supplier.value("WartoscNettoSuma").toDouble(), supplier.value("WartoscVatSuma").toDouble(),
            supplier.value("WartoscBruttoSuma").toDouble()};
}

// The stored purchase line carries the good, the supplier, the day, the active restaurant and the
// values rounded to the grosz.
void expectPurchaseLine(const QVariantMap& line, const QVariantMap& good, const QVariantMap& supplier,
                        const QVariantMap& restaurant, const QDate& day) {
    // The symbol, name, group and supplier texts are the ones the registers got in steps 1 to 4;
    // the numbers are checked against the rows read back, so a line pointing at the wrong good or
    // supplier fails.
    EXPECT_EQ(line.value("Symbol"), QString("CHLEB"));
    EXPECT_EQ(line.value("Nazwa"), QString("CHLEB ŻYTNI"));
    EXPECT_EQ(line.value("NumerPodstawowy"), good.value("Numer"));
    EXPECT_EQ(line.value("NumerGrupy"), good.value("NumerGrupy"));
    EXPECT_EQ(line.value("Grupa"), QString("Pieczywo"));
    EXPECT_EQ(line.value("NumerDostawcy"), supplier.value("Numer"));
    EXPECT_EQ(line.value("SymbolDostawcy"), QString("PIEKARZ"));
    EXPECT_EQ(line.value("Dostawca"), QString("PIEKARNIA ZBOŻOWA"));
    EXPECT_EQ(line.value("RestauracjaSymbol"), QString("BAR"));
    EXPECT_EQ(line.value("RestauracjaNumer"), restaurant.value("Numer"));
    // The day is compared in its stored number form, not as text.
    EXPECT_EQ(line.value("DataZakupu").toDouble(), storedDay(day));
    // The day's text as stored: purchaseDay is the 10th of March.
    EXPECT_EQ(line.value("DataZakupuString"), QString("10 marzec"));
    EXPECT_EQ(line.value("Ilosc").toDouble(), 2.5);
    EXPECT_EQ(line.value("JednostkaMiary"), QString("szt"));
    EXPECT_EQ(line.value("CenaNetto").toDouble(), 3.33);
    EXPECT_EQ(line.value("CenaReferencyjna").toDouble(), 3.5);
    EXPECT_EQ(line.value("JakaCenaRef"), QString("+"));
    EXPECT_EQ(line.value("VatTyp"), QString("22"));
    // Computed values use DOUBLE_EQ; the gross price is 3,33 × 1,22 = 4,0626, stored as 4,06.
    EXPECT_DOUBLE_EQ(line.value("Vat").toDouble(), 0.22);
    EXPECT_DOUBLE_EQ(line.value("CenaBrutto").toDouble(), 4.06);
    EXPECT_DOUBLE_EQ(line.value("WartoscNetto").toDouble(), 8.33);
    EXPECT_DOUBLE_EQ(line.value("WartoscVat").toDouble(), 1.83);
    EXPECT_DOUBLE_EQ(line.value("WartoscBrutto").toDouble(), 10.16);
    EXPECT_EQ(line.value("Par9"), QString("Nie"));
}

TEST_F(RoadOfOnePurchaseTest, ThePurchaseIsRecordedReviewedAndKeptAcrossARestart) {
    enterRegisters();
    // ASSERT stops the road at the first message box, since every later step assumes the registers
    // went in; the joined texts show what the box said.
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join("\n").toStdString();
    // Read right after the registers so the purchase line's references can be checked against the
    // numbers the engine gave.
    const QVariantMap restaurant = onlyRow(storedRows("Wlasciciel.DB"));
    EXPECT_EQ(restaurant.value("AktywnyString"), QString("TAK"));
    const QVariantMap bakery = rowWhere(storedRows("Dostawcy.db"), "Symbol", kBakery);
    const QVariantMap bread = rowWhere(storedRows("TowaryPodstawowe.db"), "Symbol", kBread);

    recordPurchase();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join("\n").toStdString();
    // flushed by the press itself
    ASSERT_EQ(linesOnDiskAtPress.size(), 1);
    expectPurchaseLine(linesOnDiskAtPress[0], bread, bakery, restaurant, purchaseDay);

    reviewPurchases();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("\n").toStdString();
    // The review writes totals into every supplier row: the wholesaler, with no purchase, gets
    // zeros rather than being left alone.
    const QList<QVariantMap> suppliers = storedRows("Dostawcy.db");
    EXPECT_EQ(totals(rowWhere(suppliers, "Symbol", kBakery)), QList<double>({kNet, kVat, kGross}));
    EXPECT_EQ(totals(rowWhere(suppliers, "Symbol", kWholesaler)), QList<double>({0, 0, 0}));

    // Whole rows of each file are kept, so after the restart a changed field or a changed row
    // order shows as a difference.
    QMap<QString, QList<QVariantMap>> before;
    for (const QString& file : kRegisterFiles)
        before[file] = storedRows(file);
    restartProgram();
    for (const QString& file : kRegisterFiles)
        EXPECT_EQ(storedRows(file), before[file]) << file.toStdString();

    // and the program shows them again: the bakery's bread on its day
    inModalWindow(Meni->SpeedButtonPowiazania, [&] {
        // Picking the bakery and then the purchase day filters the purchase grid down to the one
        // line; the total boxes show the values with the Polish decimal comma.
        TPrzypisywanieTowarow& w = *PrzypisywanieTowarow;
        clickRow(w.DBGrid1, rowShowing(w.DBGrid1, "Symbol", kBakery));
        pickDay(w.Calendar1, purchaseDay);
        EXPECT_EQ(w.DBGrid4->model()->rowCount(), 1);
        EXPECT_EQ(cellText(w.DBGrid4, 0, "Symbol"), kBread);
        EXPECT_EQ(w.EditWartoscCalkowitaNetto->text(), "8,33");
        EXPECT_EQ(w.EditWartoscCalkowitaBrutto->text(), "10,16");
        click(w.BitBtnZamknij);
    });
    // and the totals that the review stored
    inModalWindow(Meni->SpeedButtonTowaryDostawcy, [&] {
        // The supplier grid shows the sums the review stored, in the same Polish format.
        TTowary& w = *Towary;
        const int row = rowShowing(w.DBGrid2, "Symbol", kBakery);
        EXPECT_EQ(cellText(w.DBGrid2, row, "WartoscNettoSuma"), "8,33");
        EXPECT_EQ(cellText(w.DBGrid2, row, "WartoscVatSuma"), "1,83");
        EXPECT_EQ(cellText(w.DBGrid2, row, "WartoscBruttoSuma"), "10,16");
        click(w.BitBtnZamknij);
    });
    // Neither reopened window may have raised a message box.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(RoadOfOnePurchaseTest, AfterTheProgramEndsEveryDataFileIsWholeAndHoldsTheRoad) {
    enterRegisters();
    recordPurchase();
    reviewPurchases();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join("\n").toStdString();
    // Ended through the exit button so that the program's own closing of its tables runs before
    // the files are examined.
    endProgram();

    const QDir folder(dataPath());
    // A file ending in "-journal" is SQLite's rollback journal; one left behind means a
    // transaction never finished.
    EXPECT_TRUE(folder.entryList({"*-journal"}, QDir::Files).isEmpty()) << "a write was left unfinished";
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString& file : kRegisterFiles)
        ASSERT_TRUE(files.contains(file)) << file.toStdString();
    // Every file in the folder is checked, not only the seven registers.
    for (const QString& file : files)
        EXPECT_EQ(integrityOf(file), "ok") << file.toStdString();

    const QVariantMap restaurant = onlyRow(storedRows("Wlasciciel.DB"));
    EXPECT_EQ(restaurant.value("Symbol"), QString("BAR"));
    // The stored flag is 1 here, where the text field read in the first test says TAK.
    EXPECT_EQ(restaurant.value("Aktywny").toInt(), 1);
    EXPECT_EQ(onlyRow(storedRows("StawkiVat.db")).value("VatOznaczenie"), QString("22"));
    EXPECT_EQ(onlyRow(storedRows("JednostkiMiar.DB")).value("Jednostka"), QString("szt"));
    EXPECT_EQ(onlyRow(storedRows("GrupyTowarow.DB")).value("Grupa"), QString("Pieczywo"));
    const QList<QVariantMap> suppliers = storedRows("Dostawcy.db");
    // Exactly the two suppliers and two goods of steps 3 and 4, with no duplicate written by a
    // later step.
    EXPECT_EQ(suppliers.size(), 2);
    const QVariantMap bakery = rowWhere(suppliers, "Symbol", kBakery);
    EXPECT_EQ(totals(bakery), QList<double>({kNet, kVat, kGross}));
    const QList<QVariantMap> goods = storedRows("TowaryPodstawowe.db");
    EXPECT_EQ(goods.size(), 2);
    const QVariantMap bread = rowWhere(goods, "Symbol", kBread);
    // saved by the press with what was corrected in the entry window
    EXPECT_EQ(bread.value("CenaNetto").toDouble(), 3.33);
    EXPECT_EQ(bread.value("VatTyp"), QString("22"));
    EXPECT_EQ(bread.value("JednostkaMiary"), QString("szt"));
    EXPECT_DOUBLE_EQ(bread.value("CenaBrutto").toDouble(), 4.06);
    const QList<QVariantMap> lines = storedRows("Towary.DB");
    // One press stores exactly one purchase line.
    ASSERT_EQ(lines.size(), 1);
    expectPurchaseLine(lines[0], bread, bakery, restaurant, purchaseDay);
}

} // namespace
