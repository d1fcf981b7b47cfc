/*
 * Tests recording a purchase line with the window's record button. The tests cover what each line
 * carries on disk, how its values are rounded, the refusals, overflows, saving the good, the
 * choice of restaurant, and the totals. Lines are read back through StoredLine, a separate cursor
 * on Towary.DB without the window's filter or link. refuseNewLines makes the database file itself
 * abort inserts, so an engine refusal can be provoked. record types the quantity and clicks, the
 * common step of most cases.
 */
#include "app/registers/TowaryPodstawoweTalz.h"
#include "platform/db/Table.h"
#include "platform/os/NumberFormat.h"
#include "tests/app/purchases/EntryFixture.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/UserGestures.h"

#include <QApplication>
#include <QTest>
#include <sqlite3.h>

namespace {

using tz::db::Table;
using tz::db::Value;

class PrzypiszTowarTest : public EntryFixture {
protected:
    // The newest purchase line of Towary.DB, through a cursor without filter or link.
    struct StoredLine {
        // The table is owned by the struct, so the cursor lives as long as the line being read.
        Table table;
        Value operator[](const char* field) const { return table.fieldValue(QString::fromLatin1(field)); }
    };
    // last() is taken as the newest line, so callers read right after the recording they check.
    void readNewest(StoredLine& line) {
        line.table.setDatabaseName(dataPath());
        line.table.setTableName("Towary.DB");
        line.table.open();
        line.table.last();
    }

    // From now on the file itself refuses every new purchase line.
    void refuseNewLines() {
        QCoreApplication::processEvents(); // the program lets go of the file between two handlers
        // The data file is opened directly with sqlite3, outside the program's own table layer.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dataPath("Towary.DB")).constData(), &db), SQLITE_OK);
        // The trigger runs before each insert into Towary and aborts it with the text 'refused',
        // which the error dialog then carries.
        EXPECT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER refuse BEFORE INSERT ON \"Towary\" "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // The handle is closed at once, so only the program's connection stays open on the file.
        sqlite3_close(db);
    }

    // A good whose gross price the basic goods window would compute from its net price and VAT.
    void addGoodWithItsGross(double net, const char* vat) {
        // The symbol carries the net price so that each case's good is distinct.
        addGood({QStringLiteral("T%1").arg(net), net, vat});
        goods().edit();
        PrzeliczCeneBrutto();
        goods().post();
    }

    void record(const QString& quantity) {
        window().EditIlosc->setText(quantity);
        window().BitBtnPrzypiszTowarDostawcy->click();
    }
};

TEST_F(PrzypiszTowarTest, ALineCarriesTheGoodTheSupplierTheRestaurantAndTheDayAndIsOnDisk) {
    addRestaurant("BISTRO", "TAK");
    // The supplier symbol is stored cut to its first 20 characters, giving "DOSTAWCA-O-BARDZO-DL".
    const int supplier = addSupplier("DOSTAWCA-O-BARDZO-DLUGIM-SYMBOLU", "Hurtownia Łąka");
    const int group = addGroup("Nabiał");
    const int good = addGood({"MLEKO", 2.35, "22", "1l", 2.5});
    inWindow([&] {
        window().CheckBoxBylaFaktura->setChecked(true);
        record("3");
    });
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(storedLineCount(), 1);
    StoredLine line;
    readNewest(line);
    const struct {
        const char* field;
        Value expected;
    } fields[] = {
        {"DataZakupu", Value::date(day)},
        {"DataZakupuString", "14 marzec"},
        {"Nazwa", "MLEKO ŚWIEŻE"},
        {"Symbol", "MLEKO"},
        {"NumerPodstawowy", good},
        {"NumerGrupy", group},
        {"Grupa", "Nabiał"},
        {"TypTowaru", "spożywczy"},
        {"Indeks", "IX-MLEKO"},
        {"RestauracjaSymbol", "BISTRO"},
        {"RestauracjaNumer", restaurants().fieldValue("Numer")},
        {"CenaNetto", 2.35},
        {"CenaReferencyjna", 2.5},
        {"JakaCenaRef", "+"},
        {"VatTyp", "22"},
        {"CenaBrutto", 2.87},
        {"NumerDostawcy", supplier},
        {"SymbolDostawcy", "DOSTAWCA-O-BARDZO-DL"},
        {"Dostawca", "Hurtownia Łąka"},
        {"UpustProc", 0.0},
        {"Ilosc", 3.0},
        {"JednostkaMiary", "1l"},
        {"WartoscNetto", 7.05},
        {"Vat", 0.22},
        {"WartoscVat", 1.55},
        {"WartoscBrutto", 8.60},
        {"CzyBylaFaktura", true},
        {"Par9", "Tak"},
        {"Marza", Value()},
        {"CzyBylaFakturaString", Value()},
    };
    for (const auto& f : fields)
        EXPECT_EQ(line[f.field], f.expected) << f.field << ": " << line[f.field].toString().toStdString();
    // Recording also posts the good with its computed gross price.
    EXPECT_EQ(goods().fieldValue("CenaBrutto"), Value(2.87)) << "the good is saved with its gross price";
}

TEST_F(PrzypiszTowarTest, ValuesAreRoundedOneByOneAndTheGrossIsTheirSum) {
    const struct {
        double net;
        const char* vat;
        const char* quantity;
        const char* preview;
        double netValue, rate, vatValue, grossValue, grossPrice;
    } cases[] = {
        {2.35, "22", "3", "8,61", 7.05, 0.22, 1.55, 8.60, 2.87},
        {4.10, "7", "3", "13,17", 12.30, 0.07, 0.86, 13.16, 4.39},
        {10, "22", "1", "12,2", 10.00, 0.22, 2.20, 12.20, 12.20},
        {3.50, "zw", "2", "7", 7.00, 0, 0, 7.00, 3.50},
        {2.35, "22", "-2", "-5,74", -4.70, 0.22, -1.03, -5.73, 2.87},
    };
    addSupplier("S");
    addGroup("G");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vat) + " " + c.quantity);
        addGoodWithItsGross(c.net, c.vat);
        inWindow([&] {
            window().EditIlosc->setText(c.quantity);
            EXPECT_EQ(window().EditWartoscBrutto->text(), c.preview);
            window().BitBtnPrzypiszTowarDostawcy->click();
            // After each recording the three edits are reset to "0".
            EXPECT_EQ(window().EditIlosc->text(), "0");
            EXPECT_EQ(window().EditWartoscNetto->text(), "0");
            EXPECT_EQ(window().EditWartoscBrutto->text(), "0");
        });
        StoredLine line;
        readNewest(line);
        EXPECT_EQ(line["WartoscNetto"], Value(c.netValue));
        EXPECT_EQ(line["Vat"], Value(c.rate));
        EXPECT_EQ(line["WartoscVat"], Value(c.vatValue));
        // The stored gross must be exactly the double sum of the two stored parts, and near the
        // rounded literal.
        EXPECT_EQ(line["WartoscBrutto"], Value(c.netValue + c.vatValue));
        EXPECT_NEAR(line["WartoscBrutto"].toDouble(), c.grossValue, 1e-9);
        EXPECT_EQ(line["CenaBrutto"], Value(c.grossPrice));
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(PrzypiszTowarTest, EachRefusalStoresNoLineAndLeavesThePurchasesBrowsing) {
    const struct {
        const char* what;
        Good good;
        const char* quantity;
        const char* message;
    } cases[] = {
        {"no quantity", {"A", 1.0}, "", "Brak Ilości towaru"},
        {"no net price", {"B", Value()}, "2", "Brak CENY NETTO towaru"},
        {"no VAT mark", {"C", 1.0, Value()}, "2", "Brak Stawki Vat"},
        {"VAT mark wiped out", {"D", 1.0, ""}, "2", "Brak Stawki Vat"},
        {"zero", {"E", 1.0}, "0", "Podano zerowa ilośc towaru - wprowadź poprawną"},
        {"zero with decimals", {"F", 1.0}, "0,00", "Podano zerowa ilośc towaru - wprowadź poprawną"},
        {"no unit", {"G", 1.0, "22", Value()}, "2", "Brak Jednostki Miary - wprowadź"},
    };
    addSupplier("S");
    addGroup("G");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        addGood(c.good);
        inWindow([&] {
            record(c.quantity);
            EXPECT_EQ(purchases().state(), tz::db::DataSetState::Browse);
        });
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        // The count stays 0 across all cases, so no earlier refusal stored a line either.
        EXPECT_EQ(storedLineCount(), 0);
    }
}

TEST_F(PrzypiszTowarTest, AnOverflowIsRefusedAsABadlyTypedNumberAndNothingInfiniteIsStored) {
    const QString overflow = "Wynik obliczenia nie jest skończoną liczbą (przekroczony zakres liczb)";
    const struct {
        const char* what;
        double net;
        Value grossKept;   // the good's gross price as its save leaves it
        QStringList shown; // typing the quantity computes the net preview, the click the gross one
    } cases[] = {
        {"the values of the line", 1e308, Value(1.22e308), {overflow, overflow}},
        {"the good's gross price",
         1.5e308,
         Value(),
         {"Wartość pola 'CenaBrutto' nie jest skończoną liczbą (przekroczony zakres liczb).\n"
          "Tabela: c:\\Talz\\Dane_bar\\TowaryPodstawowe.db"}},
    };
    addSupplier("S");
    addGroup("G");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        addGood({c.what, c.net});
        inWindow([&] {
            record("2");
            EXPECT_EQ(purchases().state(), tz::db::DataSetState::Browse);
        });
        EXPECT_EQ(messages.texts(), c.shown) << messages.texts().join('\n').toStdString();
        for (const auto& m : messages.messages())
            EXPECT_EQ(m.kind, tz::forms::BoxKind::ErrorDialog);
        EXPECT_EQ(storedLineCount(), 0);
        // Every stored table is scanned to confirm that no infinite or NaN number reached the
        // disk.
        EXPECT_EQ(nonFiniteNumbers(dataPath()), QStringList());
        Table stored;
        stored.setDatabaseName(dataPath());
        stored.setTableName("TowaryPodstawowe.db");
        stored.open();
        stored.last();
        EXPECT_EQ(stored.fieldValue("CenaBrutto"), c.grossKept);
    }
}

TEST_F(PrzypiszTowarTest, TheGoodIsSavedEvenWhenThePurchaseIsRefused) {
    addSupplier("S");
    addGroup("G");
    addGood({"BEZ-CENY", Value()});
    inWindow([&] {
        // A reference price is typed into its edit just before recording.
        window().DBEditCenaReferencyjna->setFocus();
        window().DBEditCenaReferencyjna->selectAll();
        QTest::keyClicks(window().DBEditCenaReferencyjna, "4,5");
        record("1");
    });
    // The line is refused for the empty net price, yet the good is saved with the typed reference
    // of 4.5.
    EXPECT_EQ(messages.texts(), QStringList{"Brak CENY NETTO towaru"});
    Table stored;
    stored.setDatabaseName(dataPath());
    stored.setTableName("TowaryPodstawowe.db");
    stored.open();
    EXPECT_EQ(stored.fieldValue("CenaReferencyjna"), Value(4.5));
}

// The accelerator clicks without moving the focus: the net price typed last is still in its edit.
TEST_F(PrzypiszTowarTest, RecordedByAltPTheLineTakesTheNetPriceStillBeingTyped) {
    addRestaurant("BISTRO", "TAK");
    addSupplier("S");
    addGroup("G");
    addGood({"MLEKO", 2.35});
    inWindow([&] {
        // The window is activated so the key presses reach it; retype leaves the focus in the net
        // price edit.
        activate(&window());
        retype(window().EditIlosc, "3");
        retype(window().DBEditCenaNetto, "2,50");
        ASSERT_EQ(QApplication::focusWidget(), window().DBEditCenaNetto);
        pressKey(Qt::Key_P, Qt::AltModifier);
        // The test waits for the line to appear on disk instead of assuming the accelerator
        // records at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return storedLineCount() == 1; }));
    });
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    StoredLine line;
    readNewest(line);
    EXPECT_EQ(line["CenaNetto"], Value(2.5));
    // 3×2.50 gives the stored net value of 7.5.
    EXPECT_EQ(line["WartoscNetto"], Value(7.5));
    EXPECT_EQ(goods().fieldValue("CenaNetto"), Value(2.5)) << "the good is saved with the typed price";
}

TEST_F(PrzypiszTowarTest, AGroupWithoutGoodsGetsNoGoodAndIsRefused) {
    addSupplier("S");
    addGroup("PUSTA");
    // A group with no goods leaves no current good, so the recording is refused as having no net
    // price.
    inWindow([&] { record("1"); });
    EXPECT_EQ(messages.texts(), QStringList{"Brak CENY NETTO towaru"});
    EXPECT_EQ(goods().recordCount(), 0);
    EXPECT_EQ(storedLineCount(), 0);
}

TEST_F(PrzypiszTowarTest, PriceComparisonCodeFollowsTheReferencePrice) {
    const struct {
        Value reference;
        // Against the net price of 2.0: an equal reference gives "0", a higher one "+", and a
        // lower or empty one "-".
        const char* code;
    } cases[] = {{Value(), "-"}, {2.0, "0"}, {2.5, "+"}, {1.5, "-"}};
    addSupplier("S");
    addGroup("G");
    for (const auto& c : cases) {
        // The symbol carries the reference, with -1 for an empty one, so each good is distinct.
        addGood({QStringLiteral("T%1").arg(c.reference.isNull() ? -1 : c.reference.toDouble()), 2.0, "22",
                 "1kg", c.reference});
        inWindow([&] { record("1"); });
        StoredLine line;
        readNewest(line);
        EXPECT_EQ(line["JakaCenaRef"], Value(c.code)) << line["CenaReferencyjna"].toDouble();
    }
}

TEST_F(PrzypiszTowarTest, TheActiveRestaurantIsTheFirstMarkedExactlyTak) {
    const struct {
        QList<QPair<QString, QString>> rows;
        Value symbol;
    } cases[] = {
        {{}, Value()},
        {{{"MALA", "tak"}}, Value()},
        {{{"A", "NIE"}, {"B", "TAK"}, {"C", "TAK"}}, "B"},
    };
    for (const auto& c : cases) {
        // The restaurants are emptied before each case, so only that case's rows count.
        restaurants().first();
        while (!restaurants().isEmpty())
            restaurants().remove();
        for (const auto& [symbol, mark] : c.rows)
            addRestaurant(symbol, mark);
        // The supplier, group and good are added on the first pass only and reused afterwards.
        if (suppliers().isEmpty()) {
            addSupplier("S");
            addGroup("G");
            addGood({"T", 1.0});
        }
        inWindow([&] { record("1"); });
        StoredLine line;
        readNewest(line);
        EXPECT_EQ(line["RestauracjaSymbol"], c.symbol);
        EXPECT_EQ(line["RestauracjaNumer"].isNull(), c.symbol.isNull());
    }
}

TEST_F(PrzypiszTowarTest, WithoutSuppliersTheLineIsStoredWithEmptySupplierFields) {
    addGroup("G");
    addGood({"T", 1.0});
    inWindow([&] { record("1"); });
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    StoredLine line;
    readNewest(line);
    EXPECT_EQ(storedLineCount(), 1);
    // Without suppliers, the line is still stored, with the three supplier fields empty.
    for (const char* field : {"NumerDostawcy", "SymbolDostawcy", "Dostawca"})
        EXPECT_TRUE(line[field].isNull()) << field;
}

TEST_F(PrzypiszTowarTest, TheSameDataTwiceMakesTwoLinesThatTheTotalsCount) {
    addSupplier("S");
    addGroup("G");
    addGood({"T", 10.0});
    inWindow([&] {
        record("1");
        record("1");
        // Two lines of net 10 give totals of 20,00 and 2×12.20 = 24,40.
        EXPECT_EQ(window().EditWartoscCalkowitaNetto->text(), "20,00");
        EXPECT_EQ(window().EditWartoscCalkowitaBrutto->text(), "24,40");
        EXPECT_EQ(purchases().recordCount(), 2) << "the purchases grid shows both";

        // With summing unticked, a new line leaves the totals unchanged. Ticking it again
        // recomputes them over all three lines.
        window().CheckBoxSumowaniePrzypisanychTowarow->setChecked(false);
        record("1");
        EXPECT_EQ(window().EditWartoscCalkowitaNetto->text(), "20,00") << "unticked, the totals stay";
        window().CheckBoxSumowaniePrzypisanychTowarow->setChecked(true);
        EXPECT_EQ(window().EditWartoscCalkowitaNetto->text(), "30,00");
    });
    EXPECT_EQ(storedLineCount(), 3);
}

TEST_F(PrzypiszTowarTest, AQuantityThatIsNoNumberStopsBeforeAnythingIsAppended) {
    addSupplier("S");
    addGroup("G");
    addGood({"T", 1.0});
    inWindow([&] {
        window().EditIlosc->setText("1");
        // The discount text is set past its own check, so the click meets a text that is not a
        // number.
        window().EditRabatProcent->blockSignals(true);
        window().EditRabatProcent->QLineEdit::setText("x");
        window().EditRabatProcent->blockSignals(false);
        window().BitBtnPrzypiszTowarDostawcy->click();
        EXPECT_EQ(purchases().state(), tz::db::DataSetState::Browse);
    });
    // A single error dialog is shown and nothing is appended, so the purchases stay browsing.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::ErrorDialog);
    EXPECT_EQ(storedLineCount(), 0);
}

TEST_F(PrzypiszTowarTest, ALineTheEngineRefusesIsGivenUpAndNotStoredByALaterMove) {
    addSupplier("S");
    addGroup("G");
    addGood({"T", 1.0});
    // From here on the file aborts every insert of a purchase line.
    refuseNewLines();
    inWindow([&] {
        record("1");
        EXPECT_EQ(purchases().state(), tz::db::DataSetState::Browse);
        // Moving the cursor after the refusal shows that no insert is left pending to be posted by
        // a later move.
        purchases().first();
    });
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::ErrorDialog);
    EXPECT_TRUE(messages.texts()[0].contains("refused")) << messages.texts()[0].toStdString();
    EXPECT_EQ(storedLineCount(), 0);
}

// Half a grosz after the net or the VAT step, quantities below one and far above; each stored
// double is what recording has always written, so a changed formula or rounding shows here.
TEST_F(PrzypiszTowarTest, HalfGroszFractionalAndLargeQuantitiesKeepTheirPreviewsAndStoredValues) {
    // Worked case: 0.25 at 22% gives a gross price of 0.305, rounded to 0.31. For quantity 0.5 the
    // net is 0.125, rounded to 0.13, and the VAT 0.0286, rounded to 0.03, so 0.16 is stored. The
    // 3.33 row shows preview and stored gross parting: 0.125×4.10 = 0.5125 previews as 0,51, while
    // 0.42+0.10 stores 0.52.
    const struct {
        double net;
        const char* vat;
        const char* quantity;
        const char* netPreview;
        const char* grossPreview;
        double grossPrice, netValue, vatValue, grossValue;
    } cases[] = {
        {0.25, "22", "0,5", "0,13", "0,16", 0.31, 0.13, 0.03, 0.16},
        {1.50, "7", "1", "1,5", "1,61", 1.6099999999999999, 1.50, 0.11, 1.61},
        {0.01, "22", "0,5", "0,01", "0,01", 0.01, 0.01, 0, 0.01},
        {3.33, "23", "0,125", "0,42", "0,51", 4.10, 0.42, 0.10, 0.52},
        {7.77, "22", "0,001", "0,01", "0,01", 9.48, 0.01, 0, 0.01},
        {12.34, "8", "12345,678", "152345,67", "164567,89", 13.33, 152345.67, 12187.65, 164533.32},
        {99999.99, "23", "1000", "99999990", "122999990", 122999.99, 99999990, 22999997.7, 122999987.7},
    };
    addSupplier("S");
    addGroup("G");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vat) + " x " + c.quantity);
        addGoodWithItsGross(c.net, c.vat);
        inWindow([&] {
            window().EditIlosc->setText(c.quantity);
            EXPECT_EQ(window().EditWartoscNetto->text(), c.netPreview);
            EXPECT_EQ(window().EditWartoscBrutto->text(), c.grossPreview);
            window().BitBtnPrzypiszTowarDostawcy->click();
        });
        StoredLine line;
        readNewest(line);
        // The quantity is compared with the platform reader's value of the same text, so
        // "12345,678" is parsed the same way on both sides.
        EXPECT_EQ(line["Ilosc"], Value(tz::os::readNumber(c.quantity)));
        EXPECT_EQ(line["CenaBrutto"], Value(c.grossPrice));
        EXPECT_EQ(line["WartoscNetto"], Value(c.netValue));
        EXPECT_EQ(line["WartoscVat"], Value(c.vatValue));
        EXPECT_EQ(line["WartoscBrutto"], Value(c.grossValue));
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
