/*
 * Checks the purchase window's two recalculation commands on the lines in view. Re-calculation
 * rebuilds each line's gross price and values from the net price, the stored rate and the typed
 * quantity. Correction forms gross from the gross price, links lines to basic goods by symbol,
 * sets the comparison code and rewrites the purchase-day text. Each test adds lines through the
 * fixture, presses a button inside inReview and reads the stored fields back. The cases cover
 * rounding, discounts, empty operands that stop the walk, lines changed meanwhile by another
 * program, and the state the line and basic goods tables are left in.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/os/DateFormat.h"
#include "tests/app/purchases/LineFixture.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/DataFileWriter.h"
#include "tests/support/UserGestures.h"

#include <QAbstractItemModel>
#include <QTest>
#include <sqlite3.h>

namespace {

using tz::db::Value;

// Lines are dated this day and the Today view shows them, so the fixture's today must be the same
// day.
const QDate kToday(2025, 1, 15);

class TowaryRecalculationTest : public LineFixture {
protected:
    void SetUp() override {
        LineFixture::SetUp();
        supplier = addSupplier(QStringLiteral("ALFA"));
    }

    // The four values the commands write, in the order the expected lists use.
    QList<double> values(int line) const {
        QList<double> v;
        for (const char* f : {"CenaBrutto", "WartoscNetto", "WartoscVat", "WartoscBrutto"})
            v << stored(line, f).toDouble();
        return v;
    }

    // The size is asserted first, so a short list ends the check before any indexing. Values are
    // compared exactly, so the stored results must be these doubles and not merely close to them.
    static void expectValues(const QList<double>& actual, const QList<double>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "value " << i;
    }

    // The focus comes by code: a click would open the VAT list.
    static void retypeInFocus(QWidget* control, const QString& text) {
        control->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(control->window()));
        control->setFocus();
        // Ctrl+A selects the present text, so the typed text replaces it.
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        typeInto(control, text);
    }

    int supplier = 0;
};

// The two commands form the gross value differently: from net plus VAT, or from the gross price.
struct Command {
    const char* name;
    // A member pointer, so one test body presses whichever button the parameter names on the live
    // window.
    tz::forms::Button* TTowary::*button;
    QList<double> expected; // CenaBrutto, WartoscNetto, WartoscVat, WartoscBrutto
};

class BothCommandsTest : public TowaryRecalculationTest, public ::testing::WithParamInterface<Command> {};

TEST_P(BothCommandsTest, RecordedLineGetsItsValuesAgain) {
    // recordedLine stores net 7.05, VAT 1.55, gross 8.60 and a gross price of 2.87: three units at
    // 2.35 with a 0.22 rate.
    const int line = addLineOn(supplier, kToday, recordedLine());
    inReview([&] {
        pickKind(Today);
        QTest::mouseClick(Towary->*GetParam().button, Qt::LeftButton);
        EXPECT_EQ(ModulDanych1->TableTowary->state(), tz::db::DataSetState::Browse);
    });
    expectValues(values(line), GetParam().expected);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

// Re-calculation gives 2.35 × 1.22 = 2.867 kept to three places, 2.35 × 3 = 7.05, 0.22 × 7.05 =
// 1.551 rounded to 1.55, and gross 7.05 + 1.55 = 8.60. Correction gives gross 2.87 × 3 = 8.61.
INSTANTIATE_TEST_SUITE_P(
    Commands, BothCommandsTest,
    ::testing::Values(
        Command{"PrzeliczPowtornie", &TTowary::BitBtnPrzeliczPowtornie, {2.867, 7.05, 1.55, 8.60}},
        Command{"PoprawVatBrutto", &TTowary::BitBtnPoprawVat_Brutto, {2.87, 7.05, 1.55, 8.61}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TowaryRecalculationTest, RecalculationTakesTheTypedQuantityButTheStoredRate) {
    const int line = addLineOn(supplier, kToday, recordedLine());
    inReview([&] {
        pickKind(Today);
        // The VAT type is retyped first and the quantity second, but only the quantity reaches the
        // result.
        retypeInFocus(Towary->DBComboBoxVatTyp, QStringLiteral("7"));
        retypeInFocus(Towary->DBEditIlosc, QStringLiteral("4"));
        QTest::mouseClick(Towary->BitBtnPrzeliczPowtornie, Qt::LeftButton);
        EXPECT_EQ(currentLine(), line) << "the line stays current";
    });
    // The typed type is saved, but the rate stays 0.22, the one the values below were worked out
    // with.
    EXPECT_EQ(stored(line, "VatTyp"), Value("7"));
    EXPECT_EQ(stored(line, "Vat"), Value(0.22));
    EXPECT_EQ(stored(line, "Ilosc"), Value(4.0));
    // 2.35 x 4 = 9.40; 0.22 x 9.40 = 2.068
    expectValues(values(line), {2.867, 9.40, 2.07, 11.47});
}

// What another program does to the line whose quantity was just typed, and what the window then shows.
struct OtherProgramsChange {
    const char* name;
    const char* sql; // %1 the line
    const char* told;
    bool lineStays;
    const char* shownQuantity; // of the line current afterwards
};

class LineTouchedElsewhereTest : public TowaryRecalculationTest,
                                 public ::testing::WithParamInterface<OtherProgramsChange> {};

// The recalculation is told, nothing of it is saved, and the window shows what the file holds.
TEST_P(LineTouchedElsewhereTest, RecalculationIsToldAndTheWindowShowsTheFile) {
    // The touched line is made a single unit, so its values are 2.35, 0.52 and 2.87 and its
    // quantity reads 1.
    Fields bought = recordedLine();
    for (auto& [name, value] : bought)
        if (name == "Ilosc" || name == "WartoscNetto" || name == "WartoscVat" || name == "WartoscBrutto")
            value = Value(name == "Ilosc"          ? 1.0
                          : name == "WartoscNetto" ? 2.35
                          : name == "WartoscVat"   ? 0.52
                                                   : 2.87);
    Fields kept = bought;
    kept << qMakePair(QStringLiteral("Symbol"), Value("CEBULA"));
    // A copy under BETA with another symbol gives the view a second line to move to once the
    // touched one is gone.
    const int keptLine = addLineOn(addSupplier(QStringLiteral("BETA")), kToday, kept);
    const int touchedLine = addLineOn(supplier, kToday, bought);
    const auto gridRows = [] {
        const QAbstractItemModel* grid = Towary->DBGrid1->model();
        QList<QStringList> rows;
        for (int r = 0; r < grid->rowCount(); ++r) {
            rows << QStringList();
            for (int c = 0; c < grid->columnCount(); ++c)
                rows.last() << grid->index(r, c).data().toString();
        }
        return rows;
    };
    QList<QVariantMap> leftByTheOther;
    inReview([&] {
        pickKind(WholePeriod);
        // With this ordering the view holds both lines, BETA's included, as the assertion
        // requires.
        Towary->RadioGroupDlaDostawcow->setItemIndex(1);
        ASSERT_EQ(viewCount(), 2);
        goToLine(touchedLine);
        // The quantity 3 is typed but not yet saved when the other program changes the file.
        retypeInFocus(Towary->DBEditIlosc, QStringLiteral("3"));
        changeStored(dataPath("Towary.DB"), QString::fromLatin1(GetParam().sql).arg(touchedLine));
        // A snapshot of the file after the other program's change; at the end the file must still
        // be exactly this.
        leftByTheOther = readStoredRows(dataPath("Towary.DB"));
        QTest::mouseClick(Towary->BitBtnPrzeliczPowtornie, Qt::LeftButton);

        // Exactly one error dialog, its text the parameter's message followed by a line that names
        // the file.
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::ErrorDialog);
        EXPECT_EQ(messages.messages()[0].text,
                  QString::fromUtf8(GetParam().told) + "\nPlik: c:\\Talz\\Dane_bar\\Towary.DB");
        EXPECT_EQ(ModulDanych1->TableTowary->state(), tz::db::DataSetState::Browse);
        // After the deletion the current line moves to BETA's line with quantity 1. After the
        // change the line stays and shows the 7 written outside, not the typed 3.
        EXPECT_EQ(currentLine(), GetParam().lineStays ? touchedLine : keptLine);
        EXPECT_EQ(Towary->DBEditIlosc->text(), GetParam().shownQuantity);
        const QList<QStringList> shown = gridRows();
        EXPECT_EQ(shown.size(), GetParam().lineStays ? 2 : 1);
        // A refresh re-reads the file, so an unchanged grid shows the window was already showing
        // what the file holds.
        ModulDanych1->TableTowary->refresh();
        EXPECT_EQ(gridRows(), shown) << "the grid shows the file";
    });
    // Nothing from the command reached the file, and the other line keeps its symbol.
    EXPECT_EQ(readStoredRows(dataPath("Towary.DB")), leftByTheOther);
    EXPECT_EQ(stored(keptLine, "Symbol"), Value("CEBULA"));
}

INSTANTIATE_TEST_SUITE_P(
    OtherPrograms, LineTouchedElsewhereTest,
    ::testing::Values(
        OtherProgramsChange{"Deleted", "DELETE FROM Towary WHERE Numer=%1",
                            "Nie można zapisać wiersza: nie ma go już w pliku, usunął go inny program.",
                            false, "1"},
        OtherProgramsChange{"Changed", "UPDATE Towary SET Ilosc=7 WHERE Numer=%1",
                            "Nie można zapisać wiersza: zmienił go w międzyczasie inny program.", true, "7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TowaryRecalculationTest, RecalculationTakesTheDiscountFromTheRoundedSum) {
    Fields fields = recordedLine();
    fields << qMakePair(QStringLiteral("UpustProc"), Value(0.1));
    // Only the gross value takes the discount; net and VAT stay as they would be without it.
    const int line = addLineOn(supplier, kToday, fields);
    inReview([&] {
        pickKind(Today);
        QTest::mouseClick(Towary->BitBtnPrzeliczPowtornie, Qt::LeftButton);
    });
    // (7.05 + 1.55) x 0.9 = 7.74
    expectValues(values(line), {2.867, 7.05, 1.55, 7.74});
}

TEST_F(TowaryRecalculationTest, RecalculationWithoutLinesDoesNothing) {
    // The only line is dated the day before, so the Today view is empty and the button has no line
    // to work on.
    addLineOn(supplier, kToday.addDays(-1), recordedLine());
    inReview([&] {
        pickKind(Today);
        ASSERT_EQ(viewCount(), 0);
        QTest::mouseClick(Towary->BitBtnPrzeliczPowtornie, Qt::LeftButton);
        EXPECT_EQ(ModulDanych1->TableTowary->state(), tz::db::DataSetState::Browse);
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(TowaryRecalculationTest, AnEmptyOperandEndsTheCommandAndLeavesTheLineAsItWas) {
    Fields fields = recordedLine();
    fields << qMakePair(QStringLiteral("Ilosc"), Value());
    const int line = addLineOn(supplier, kToday, fields);
    inReview([&] {
        pickKind(Today);
        QTest::mouseClick(Towary->BitBtnPrzeliczPowtornie, Qt::LeftButton);
        EXPECT_EQ(ModulDanych1->TableTowary->state(), tz::db::DataSetState::Browse);
        ModulDanych1->TableTowary->first();
    });
    // The empty quantity ends the command with a single conversion message and nothing written,
    // and the table is back in Browse.
    EXPECT_EQ(messages.texts(), QStringList{"Invalid variant type conversion"});
    expectValues(values(line), {2.87, 7.05, 1.55, 8.60});
}

TEST_F(TowaryRecalculationTest, CorrectionStopsAtALineWithAnEmptyOperandKeepingTheLinesBefore) {
    Fields broken = recordedLine();
    broken << qMakePair(QStringLiteral("Symbol"), Value("B"))
           << qMakePair(QStringLiteral("CenaBrutto"), Value());
    Fields first = recordedLine(), last = recordedLine();
    first << qMakePair(QStringLiteral("Symbol"), Value("A"));
    last << qMakePair(QStringLiteral("Symbol"), Value("C"));
    // Lines A, B and C lie in that order in the view, and B's gross price is empty.
    const int a = addLineOn(supplier, kToday, first);
    addLineOn(supplier, kToday, broken);
    const int c = addLineOn(supplier, kToday, last);
    inReview([&] {
        pickKind(Today);
        QTest::mouseClick(Towary->BitBtnPoprawVat_Brutto, Qt::LeftButton);
        EXPECT_EQ(ModulDanych1->TableTowary->state(), tz::db::DataSetState::Browse);
        EXPECT_EQ(ModulDanych1->TableTowary->fieldValue("Symbol"), Value("B"));
        ModulDanych1->TableTowary->first();
    });
    EXPECT_EQ(messages.texts(), QStringList{"Invalid variant type conversion"});
    // A, before B, is corrected to 2.87 × 3 = 8.61, while C keeps 8.60 because the walk stopped on
    // B and left it current.
    EXPECT_EQ(stored(a, "WartoscBrutto"), Value(8.61));
    EXPECT_EQ(stored(c, "WartoscBrutto"), Value(8.60));
}

TEST_F(TowaryRecalculationTest, CorrectionNumbersLinesByTheFirstBasicGoodOfTheirSymbol) {
    // Two goods share MARCHEW, and lines with that symbol get the first one added.
    const int carrot = addGood(QStringLiteral("MARCHEW"));
    const int onion = addGood(QStringLiteral("CEBULA"));
    addGood(QStringLiteral("MARCHEW"));
    const auto line = [&](const char* symbol, const Value& number, const QDate& day = kToday, int of = 0) {
        Fields fields = recordedLine();
        fields << qMakePair(QStringLiteral("Symbol"), Value(symbol))
               << qMakePair(QStringLiteral("NumerPodstawowy"), number);
        return addLineOn(of ? of : supplier, day, fields);
    };
    const int other = addSupplier(QStringLiteral("BETA"));
    // A line that has a number keeps it, and a symbol with no good stays empty. Lines outside this
    // supplier's Today view are not touched, even when a good matches.
    const struct {
        int line;
        Value expected;
    } cases[] = {
        {line("MARCHEW", Value()), carrot},
        {line("MARCHEW", 99), 99},
        {line("CEBULA", Value()), onion},
        {line("BURAK", Value()), Value()},
        {line("MARCHEW", Value(), kToday.addDays(-1)), Value()}, // another day: not in view
        {line("MARCHEW", Value(), kToday, other), Value()},      // another supplier: not in view
    };
    // Closed beforehand; the command opens the goods table itself, and it is active afterwards.
    ModulDanych1->TableTowaryPodstawowe->close();
    inReview([&] {
        // Makes this supplier current, so the view holds its lines and not BETA's.
        ASSERT_TRUE(ModulDanych1->TableDostawcy->locate(QStringLiteral("Numer"), supplier));
        pickKind(Today);
        const tz::db::Table& lines = *ModulDanych1->TableTowary;
        // The index name is noted before the command, so the check can show that the walk leaves
        // it as it was.
        const QString index = lines.indexName();
        QTest::mouseClick(Towary->BitBtnPoprawVat_Brutto, Qt::LeftButton);
        EXPECT_TRUE(lines.eof()) << "the walk ends at the end of the view";
        EXPECT_EQ(lines.indexName(), index);
        // The line table ends linked to the supplier source again, with its controls enabled.
        EXPECT_EQ(lines.masterSource(), ModulDanych1->DataSourceDostawcy);
        EXPECT_FALSE(lines.controlsDisabled());
    });
    for (const auto& c : cases)
        EXPECT_EQ(stored(c.line, "NumerPodstawowy"), c.expected) << "line " << c.line;
    const tz::db::Table& goods = *ModulDanych1->TableTowaryPodstawowe;
    EXPECT_TRUE(goods.active());
    EXPECT_FALSE(goods.controlsDisabled());
    // The goods table is left on index NrGrupySymbolInd and linked by Numer to the goods groups
    // source.
    EXPECT_EQ(goods.indexName(), "NrGrupySymbolInd");
    EXPECT_EQ(goods.masterFields(), "Numer");
    EXPECT_EQ(goods.masterSource(), ModulDanych1->DataSourceGrupyTowarow);
}

// The engine stores an empty text as empty, but another program may have written '' into a file.
void writeEmptySymbol(const QString& path, const char* table, int number) {
    sqlite3* db = nullptr;
    // The data file is opened directly with SQLite, bypassing the data engine.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray sql =
        QStringLiteral("UPDATE \"%1\" SET Symbol='' WHERE Numer=%2").arg(table).arg(number).toUtf8();
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Symbols are compared as values: an empty symbol matches only an empty one, an empty text only an
// empty text, letters and blanks exactly; of the goods sharing a symbol the first in the goods' own
// order wins, whatever their groups.
TEST_F(TowaryRecalculationTest, CorrectionMatchesEmptySymbolsOnlyWithEmptyOnesAndTextsExactly) {
    const auto good = [&](const Value& symbol, int group) {
        const int number =
            appendRow(QStringLiteral("TowaryPodstawowe.db"),
                      {{QStringLiteral("Symbol"), symbol}, {QStringLiteral("NumerGrupy"), group}});
        // A good meant to have '' gets it by a direct write after being appended.
        if (symbol == Value(""))
            writeEmptySymbol(dataPath(QStringLiteral("TowaryPodstawowe.db")), "TowaryPodstawowe", number);
        return number;
    };
    // MARCHEW in group 2 is added before MARCHEW in group 1, so carrot wins though its group is
    // higher. Null and '' each have two goods, and the first of each wins.
    const int carrot = good("MARCHEW", 2);
    const int noSymbol = good(Value(), 1);
    good("MARCHEW", 1);
    const int emptyText = good("", 1);
    good(Value(), 2);
    good("", 2);
    const int small = good("marchew", 1);
    const int blank = good("CEBULA ", 1);
    good("MARCHEW", 3);
    // CEBULA without its blank and MARCHEW with one match nothing. The numbers 77 and 5 stay, and
    // the repeats check that earlier lines do not change later matches.
    const struct {
        Value symbol;
        Value number;
        Value expected;
    } cases[] = {
        {"MARCHEW", Value(), carrot},
        {Value(), Value(), noSymbol},
        {"", Value(), emptyText},
        {"marchew", Value(), small},
        {"CEBULA ", Value(), blank},
        {"CEBULA", Value(), Value()},
        {"MARCHEW", 77, 77},
        {Value(), Value(), noSymbol},
        {"MARCHEW", Value(), carrot},
        {"MARCHEW ", Value(), Value()},
        {"", 5, 5},
        {"", Value(), emptyText},
    };
    QList<int> lines;
    for (const auto& c : cases) {
        Fields fields = recordedLine();
        // recordedLine's Symbol is dropped, so the case's symbol, null included, is the line's
        // only one.
        fields.removeIf([](const auto& f) { return f.first == QLatin1String("Symbol"); });
        fields << qMakePair(QStringLiteral("Symbol"), c.symbol)
               << qMakePair(QStringLiteral("NumerPodstawowy"), c.number);
        lines << addLineOn(supplier, kToday, fields);
        // A line meant to have '' gets it by a direct write, in the same way as the goods.
        if (c.symbol == Value(""))
            writeEmptySymbol(dataPath(QStringLiteral("Towary.DB")), "Towary", lines.last());
    }
    inReview([&] {
        pickKind(Today);
        ASSERT_EQ(viewCount(), static_cast<int>(std::size(cases)));
        QTest::mouseClick(Towary->BitBtnPoprawVat_Brutto, Qt::LeftButton);
    });
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(stored(lines[i], "NumerPodstawowy"), cases[i].expected) << "line " << i;
        // Null symbols stay null and '' stays text, so the correction leaves the symbols it
        // compares as they were.
        EXPECT_EQ(stored(lines[i], "Symbol").isNull(), cases[i].symbol.isNull()) << "line " << i;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(TowaryRecalculationTest, CorrectionSetsTheComparisonCodeAndKeepsEveryLinesOwnDay) {
    // Set by comparison with the net price 2.35: 3.0 above gives +, while 2.0 below and an empty
    // reference give -, and an equal 2.35 gives 0. Each line's ? code and old day text must be
    // overwritten.
    const struct {
        Value reference;
        const char* code;
        QDate day;
    } cases[] = {
        {3.0, "+", {2025, 1, 3}},
        {2.0, "-", {2025, 1, 15}},
        {Value(), "-", {2025, 1, 31}},
        {2.35, "0", {2025, 1, 10}},
    };
    QList<int> lines;
    for (const auto& c : cases) {
        Fields fields = recordedLine();
        fields << qMakePair(QStringLiteral("CenaReferencyjna"), c.reference)
               << qMakePair(QStringLiteral("JakaCenaRef"), Value("?"))
               << qMakePair(QStringLiteral("DataZakupuString"), Value("stary"));
        lines << addLineOn(supplier, c.day, fields);
    }
    inReview([&] {
        pickKind(ThisMonth);
        // The calendar moves to 20 January after ThisMonth is picked, while the bounds stay on
        // January with all four lines in view. Each line's day text must come from its own date,
        // not the calendar's.
        Towary->Calendar1->setDate(QDate(2025, 1, 20));
        ASSERT_EQ(viewCount(), 4);
        QTest::mouseClick(Towary->BitBtnPoprawVat_Brutto, Qt::LeftButton);
    });
    for (int i = 0; i < lines.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(stored(lines[i], "JakaCenaRef"), Value(c.code)) << i;
        EXPECT_EQ(stored(lines[i], "DataZakupu"), Value::date(c.day)) << i;
        EXPECT_EQ(stored(lines[i], "DataZakupuString"),
                  Value(tz::os::formatDate(QStringLiteral("d mmmm"), c.day)))
            << i;
        // Every line, whatever its code, gets the correction's 8.61.
        EXPECT_EQ(stored(lines[i], "WartoscBrutto"), Value(8.61)) << i;
    }
}

TEST_F(TowaryRecalculationTest, CorrectionOfAnEmptyViewOnlyLinksTheBasicGoodsAgain) {
    // Yesterday's line stays out of the Today view even though a MARCHEW good exists.
    const int line = addLineOn(supplier, kToday.addDays(-1), recordedLine());
    addGood(QStringLiteral("MARCHEW"));
    inReview([&] {
        pickKind(Today);
        tz::db::Table& goods = *ModulDanych1->TableTowaryPodstawowe;
        // The goods table's links are cleared by hand, and the button must restore the index and
        // the master source even though it walks no line.
        goods.setMasterSource(nullptr);
        goods.setIndexName(QString());
        QTest::mouseClick(Towary->BitBtnPoprawVat_Brutto, Qt::LeftButton);
        EXPECT_EQ(goods.indexName(), "NrGrupySymbolInd");
        EXPECT_EQ(goods.masterSource(), ModulDanych1->DataSourceGrupyTowarow);
    });
    expectValues(values(line), {2.87, 7.05, 1.55, 8.60});
    // The line was not walked, so its values and its empty NumerPodstawowy are unchanged.
    EXPECT_EQ(stored(line, "NumerPodstawowy"), Value());
}

} // namespace
