/*
 * Tests the purchase grid of the review window: cell colours from the price fields, the focused
 * cell's background, tooltips on cut texts, and the reference price colour after grid events. It
 * also covers how title clicks reorder the line table and keep or drop its supplier link, and the
 * marked-good totals grid. Each test appends lines for a supplier made in SetUp, opens the review
 * through the fixture and picks a period kind. It then drives the grid's handlers directly or by
 * mouse and key events. Lines are found by their Numer, because the grid's row order depends on
 * the index in force.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/forms/Colors.h"
#include "platform/os/NumberFormat.h"
#include "tests/app/purchases/LineFixture.h"
#include "tests/support/UserGestures.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <functional>

namespace {

using tz::db::Value;
using tz::forms::color;
using tz::forms::NamedColor;

// The same day the fixture fixes as today, so lines dated with it fall in the Today period.
const QDate kToday(2025, 1, 15);

class TowaryGridTest : public LineFixture {
protected:
    void SetUp() override {
        LineFixture::SetUp();
        supplier = addSupplier(QStringLiteral("ALFA"));
    }

    // Adds a line with these prices, for the SetUp supplier unless another supplier's Numer is
    // passed.
    int priced(const Value& net, const Value& reference, int of = 0) {
        return addLineOn(
            of ? of : supplier, kToday,
            {{QStringLiteral("CenaNetto"), net}, {QStringLiteral("CenaReferencyjna"), reference}});
    }

    static int rowOf(int line) {
        const tz::db::Table& lines = *ModulDanych1->TableTowary;
        const int number = lines.fieldByName("Numer").index();
        // Scans the rows the shared line table holds in view; a line outside the period or the
        // supplier link fails the test.
        for (int row = 0; row < lines.rowCount(); ++row)
            if (lines.rowValue(row, number) == Value(line))
                return row;
        ADD_FAILURE() << "line " << line << " is not in view";
        return -1;
    }

    static QColor drawn(int row, int column, bool selected = false, bool focused = false) {
        tz::forms::DataGrid& grid = *Towary->DBGrid1;
        // Starts with a default text colour, so the returned colour is whatever the draw handler
        // chose for that cell.
        tz::forms::DrawCellArgs cell{QRect(),  row,     column,   grid.columns()[column],
                                     selected, focused, QColor(), *ModulDanych1->TableTowary};
        grid.onDrawColumnCell(cell);
        return cell.textColor;
    }

    static QColor referenceColour() {
        return Towary->DBEditCenaReferencyjna->palette().color(QPalette::Text);
    }

    static void clickTitle(int column) { Towary->DBGrid1->onTitleClick(Towary->DBGrid1->columns()[column]); }

    static QStringList sumRow(int row) {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << Towary->StringGrid1->cell(column, row);
        return cells;
    }

    int supplier = 0;
};

// A net price without a reference is red, a net below the reference is green, and no prices or
// equal prices are black.
const struct PriceCase {
    Value net, reference;
    NamedColor colour;
} kPrices[] = {
    {5.0, Value(), NamedColor::Red},
    {4.0, 5.0, NamedColor::Green},
    {Value(), Value(), NamedColor::Black},
    {5.0, 5.0, NamedColor::Black},
};

TEST_F(TowaryGridTest, EveryCellOfARowTakesTheColourOfItsPricesAndAHighlightedCellIsWhite) {
    QList<int> lines;
    for (const PriceCase& c : kPrices)
        lines << priced(c.net, c.reference);
    inReview([&] {
        pickKind(Today);
        const int columns = Towary->DBGrid1->columns().size();
        for (int i = 0; i < lines.size(); ++i) {
            const int row = rowOf(lines[i]);
            for (int column = 0; column < columns; ++column) {
                EXPECT_EQ(drawn(row, column), color(kPrices[i].colour))
                    << "line " << i << " column " << column;
                // Selected or focused, each cell is white whatever its prices.
                EXPECT_EQ(drawn(row, column, true, false), color(NamedColor::White));
                EXPECT_EQ(drawn(row, column, false, true), color(NamedColor::White));
            }
        }
    });
}

// A click below the last row clears the view's selection but leaves the current cell, which the colour
// rule makes white: it must still stand on the selection's colour, in a button-face column as in a
// white one.
TEST_F(TowaryGridTest, TheFocusedCellStandsOnTheSelectionColourAfterAClickBelowTheRows) {
    priced(5.0, Value());
    priced(4.0, 5.0);
    inReview([&] {
        pickKind(Today);
        activate(Towary);
        tz::forms::DataGrid& grid = *Towary->DBGrid1;
        for (const QString& caption : {QStringLiteral("Nr"), QStringLiteral("Cena Net.")}) {
            int column = 0;
            while (grid.columns()[column].caption() != caption)
                ++column;
            clickRow(&grid, 1, column);
            // Five pixels above the viewport's bottom edge, below the two rows; the current cell
            // must survive this click.
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, grid.viewport()->height() - 5));
            QCoreApplication::processEvents();
            const QModelIndex current = grid.currentIndex();
            ASSERT_EQ(current, grid.model()->index(1, column));
            const QImage shown = grid.viewport()->grab().toImage();
            // Inset 2 pixels on each side so the grid lines and the focus frame are not counted.
            const QRect cell = grid.visualRect(current).adjusted(2, 2, -2, -2);
            const QColor highlight = grid.palette().color(QPalette::Active, QPalette::Highlight);
            // the style shades the selection a little
            const auto nearHighlight = [&](const QColor& c) {
                // Summed channel distance under 24, e.g. a pixel off by 10, 8 and 5 counts while
                // one off by 10, 10 and 10 does not.
                return qAbs(c.red() - highlight.red()) + qAbs(c.green() - highlight.green()) +
                           qAbs(c.blue() - highlight.blue()) <
                       24;
            };
            int onSelection = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    onSelection += nearHighlight(QColor(shown.pixel(x, y)));
            // More than half the inner cell must be near the highlight, e.g. over 350 of a 50 by
            // 14 pixel cell.
            EXPECT_GT(onSelection, cell.width() * cell.height() / 2)
                << "the white text of the current " << caption.toStdString()
                << " cell stands on its column's background";
        }
    });
}

// The tooltip a pause over a cell brings, empty when none shows.
QString tooltipOver(tz::forms::DataGrid& grid, int row, int column) {
    // A tooltip left up from an earlier cell is hidden first, so isVisible reflects only this
    // pause.
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->objectName() == "qtooltip_label")
            shown->hide(); // at once, not after the usual delay
    const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
    QHelpEvent pause(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(grid.viewport(), &pause);
    // A ToolTip help event at the cell's centre stands in for the mouse resting there.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(TowaryGridTest, DatesShowWholeInTheDesignWidthAndACutTextInATooltip) {
    const QStringList days{"15 grudzień", "30 wrzesień", "28 luty", "31 pazdziernik"};
    QList<int> lines;
    for (const QString& day : days)
        lines << addLineOn(supplier, kToday, {{QStringLiteral("DataZakupuString"), Value(day)}});
    const int symbol = addLineOn(
        supplier, kToday, {{QStringLiteral("Symbol"), Value("Mąka pszenna typ 650 worek papierowy 25 kg")}});
    inReview([&] {
        pickKind(Today);
        tz::forms::DataGrid& grid = *Towary->DBGrid1;
        const int date = 12;
        // Column 12 is the purchase date; the assert guards the index the checks rely on.
        ASSERT_EQ(grid.columns()[date].caption(), "Data zak.");
        EXPECT_EQ(grid.columnWidth(date), 57);
        EXPECT_EQ(grid.font(), Towary->font()) << "the grid draws in the window's 8-point face";
        // The first three date texts show no tooltip at the design width of 57. Only the fourth
        // and the long symbol in column 1 bring one, with their full text.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tooltipOver(grid, rowOf(lines[i]), date), QString())
                << days[i].toStdString() << " is cut";
        EXPECT_EQ(tooltipOver(grid, rowOf(lines[3]), date), days[3]);
        EXPECT_EQ(tooltipOver(grid, rowOf(symbol), 1), "Mąka pszenna typ 650 worek papierowy 25 kg");
    });
}

TEST_F(TowaryGridTest, EachGridEventColoursTheReferencePriceByTheCurrentLine) {
    // Consecutive lines differ in colour, so an event that does not colour leaves the wrong one.
    const int red = priced(5.0, Value());
    const int green = priced(4.0, 5.0);
    const int black = priced(5.0, 5.0);
    const struct {
        int line;
        NamedColor colour;
    } order[] = {{red, NamedColor::Red}, {green, NamedColor::Green}, {black, NamedColor::Black}};
    tz::forms::DataGrid* grid = nullptr;
    int key = Qt::Key_Down;
    QChar typed('x');
    // Nine handlers, each called through the same grid. key and typed are passed by reference so
    // the test can see that no handler altered them.
    const std::function<void()> events[] = {
        [&] { grid->onCellClick(grid->columns()[1]); },
        [&] { grid->onColEnter(grid); },
        [&] { grid->onColExit(grid); },
        [&] { grid->onDblClick(grid); },
        [&] { grid->onKeyDown(grid, key, Qt::NoModifier); },
        [&] { grid->onKeyPress(grid, typed); },
        [&] { grid->onKeyUp(grid, key, Qt::NoModifier); },
        [&] { grid->onEnter(grid); },
        [&] { grid->onExit(grid); },
    };
    inReview([&] {
        pickKind(Today);
        grid = Towary->DBGrid1;
        for (size_t i = 0; i < std::size(events); ++i) {
            // Event i goes to line i mod 3, so consecutive events land on lines of different
            // colours.
            const auto& step = order[i % std::size(order)];
            goToLine(step.line);
            events[i]();
            EXPECT_EQ(referenceColour(), color(step.colour)) << "event " << i;
        }
        EXPECT_EQ(key, Qt::Key_Down) << "the key is left as it was";
        EXPECT_EQ(typed, QChar('x'));

        goToLine(red);
        // The last event, 8, left the black line's colour; moving to the red line without an event
        // keeps black.
        EXPECT_EQ(referenceColour(), color(order[8 % 3].colour)) << "a move elsewhere does not colour";
    });
}

TEST_F(TowaryGridTest, TitleClicksOrderTheViewAndKeepOrDropTheSupplierLink) {
    const int other = addSupplier(QStringLiteral("BETA"));
    priced(1.0, 1.0, supplier);
    priced(1.0, 1.0, other);
    priced(1.0, 1.0, other);
    // With mode 0 the link to the current supplier stays and BETA's two lines show. Mode 1 drops
    // the link and all three lines show. Column 0 orders by supplier number; column 1 orders by
    // supplier and symbol when linked, by symbol alone when not.
    const struct {
        int mode, column;
        const char* index;
        bool linked;
        int lines;
    } cases[] = {
        {0, 0, "NumerDostawcyInd", true, 2},
        {0, 1, "NrDostawcySymbolInd", true, 2},
        {1, 0, "NumerDostawcyInd", false, 3},
        {1, 1, "SymbolInd", false, 3},
    };
    inReview([&] {
        pickKind(Today);
        tz::db::Table& lines = *ModulDanych1->TableTowary;
        for (const auto& c : cases) {
            Towary->RadioGroupDlaDostawcow->setItemIndex(c.mode);
            ASSERT_TRUE(ModulDanych1->TableDostawcy->locate(QStringLiteral("Numer"), other));
            // Set to an index no title chooses before each click, so the checked index comes from
            // the click.
            lines.setIndexName(QStringLiteral("NrDostawcyDataZakupuInd"));
            clickTitle(c.column);
            EXPECT_EQ(lines.indexName(), c.index) << c.mode << "/" << c.column;
            EXPECT_EQ(lines.masterSource(), c.linked ? ModulDanych1->DataSourceDostawcy : nullptr);
            EXPECT_EQ(lines.masterFields(), c.linked ? "Numer" : "");
            EXPECT_EQ(viewCount(), c.lines) << c.mode << "/" << c.column;
        }
    });
}

TEST_F(TowaryGridTest, OtherTitlesAndNoModeChangeNothing) {
    priced(1.0, 1.0);
    inReview([&] {
        pickKind(Today);
        tz::db::Table& lines = *ModulDanych1->TableTowary;
        const QString index = lines.indexName();
        const tz::forms::GridColumn& vatKind = Towary->DBGrid1->columns()[6];
        ASSERT_EQ(vatKind.caption(), "VatTyp");
        // Titles 2, 6 and 11 leave the index and the supplier link as they were.
        for (int column : {2, 6, 11}) {
            clickTitle(column);
            EXPECT_EQ(lines.indexName(), index) << column;
            EXPECT_EQ(lines.masterSource(), ModulDanych1->DataSourceDostawcy) << column;
        }
        // With no mode picked even the number title changes nothing.
        Towary->RadioGroupDlaDostawcow->setItemIndex(-1);
        clickTitle(0);
        EXPECT_EQ(lines.indexName(), index);
        EXPECT_EQ(lines.masterSource(), ModulDanych1->DataSourceDostawcy);
    });
}

class GoodTotalTest : public TowaryGridTest {
protected:
    int good(int number, double quantity, double net, const QString& symbol = QStringLiteral("MARCHEW"),
             const QDate& day = kToday, int of = 0) {
        // Gross is net plus the fixed VAT of 0.1, so n counted lines add 0.1 × n to VAT.
        return addLineOn(of ? of : supplier, day,
                         {{QStringLiteral("NumerPodstawowy"), number},
                          {QStringLiteral("Symbol"), symbol},
                          {QStringLiteral("Ilosc"), quantity},
                          {QStringLiteral("WartoscNetto"), net},
                          {QStringLiteral("WartoscVat"), 0.1},
                          {QStringLiteral("WartoscBrutto"), net + 0.1}});
    }

    const QStringList titles{"Nr", "Nazwa skrócona(symbol)", "Ilość", "Wart Net.", "Wart Vat", "Wart Brut."};
};

TEST_F(GoodTotalTest, SumsEveryLineInViewOfTheMarkedGoodWithoutRounding) {
    const int other = addSupplier(QStringLiteral("BETA"));
    const int marked = good(7, 1, 1.234);
    good(7, 2, 2.5, QStringLiteral("MARCHEW MYTA")); // another text of the same good counts too
    good(7, 0.5, 1.0);
    good(9, 4, 40);
    good(9, 8, 80);
    good(7, 100, 100, QStringLiteral("MARCHEW"), kToday.addDays(-1)); // not in the period
    good(7, 10, 10, QStringLiteral("MARCHEW"), kToday, other);        // another supplier's
    const auto general = [](double v) { return tz::os::formatGeneral(v); };
    // Mode 0 sums ALFA's number-7 lines of today: quantity 1 + 2 + 0.5, net 1.234 + 2.5 + 1.0, VAT
    // 3 × 0.1, gross 5.034. Mode 1 adds BETA's line: 13.5, 14.734, 0.4, 15.134. The symbol text
    // does not matter, and yesterday's line and number 9 are never counted.
    const struct {
        int mode;
        QStringList sums;
    } cases[] = {
        {0, {"7", "MARCHEW", general(3.5), general(4.734), general(0.3), general(5.034)}},
        {1, {"7", "MARCHEW", general(13.5), general(14.734), general(0.4), general(15.134)}},
    };
    inReview([&] {
        pickKind(Today);
        for (const auto& c : cases) {
            Towary->RadioGroupDlaDostawcow->setItemIndex(c.mode);
            ASSERT_TRUE(ModulDanych1->TableDostawcy->locate(QStringLiteral("Numer"), supplier));
            goToLine(marked);
            Towary->SumujZaznaczonyTowar->onClick(Towary->SumujZaznaczonyTowar);
            EXPECT_EQ(sumRow(0), titles);
            EXPECT_EQ(sumRow(1), c.sums) << "mode " << c.mode;
            // The sum returns the cursor to the marked line and enables the table's controls
            // again.
            EXPECT_EQ(currentLine(), marked);
            EXPECT_FALSE(ModulDanych1->TableTowary->controlsDisabled());
        }
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(GoodTotalTest, AMarkedLineWithoutANumberOrNoLineEndsInTheConversionError) {
    good(7, 1, 1);
    const int unnumbered = addLineOn(supplier, kToday, {{QStringLiteral("Symbol"), "BEZ NUMERU"}});
    inReview([&] {
        pickKind(Today);
        goToLine(unnumbered);
        Towary->SumujZaznaczonyTowar->onClick(Towary->SumujZaznaczonyTowar);
        EXPECT_EQ(sumRow(0), titles);
        // A marked line without a basic number leaves the result row of six cells empty.
        EXPECT_EQ(sumRow(1), QStringList(6, QString())) << "the result row stays empty";
        EXPECT_EQ(currentLine(), unnumbered);

        // Yesterday has no lines, so the sum runs with no current line.
        pickKind(Yesterday);
        ASSERT_EQ(viewCount(), 0);
        Towary->SumujZaznaczonyTowar->onClick(Towary->SumujZaznaczonyTowar);
    });
    // One conversion message from the unnumbered line and one from the empty view.
    EXPECT_EQ(messages.texts(), QStringList(2, "Invalid variant type conversion"));
}

} // namespace
