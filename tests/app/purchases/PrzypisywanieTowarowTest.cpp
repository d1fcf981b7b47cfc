/*
 * Drives the window that assigns goods to suppliers through the EntryFixture helpers. Rows are
 * seeded with addSupplier, addGroup, addGood and addLine, and the checks run inside inWindow while
 * the window is shown. They read its widgets, the fixture's tables and the message boxes captured
 * in messages. The cases cover filtering the purchases grid to the current supplier and day, what
 * a calendar change sets, the indicator button and the layout around it, number edits, delete,
 * searches, title sorting, price colours, exits and the command that opens the window. Where a
 * filtered view is checked, paint() is called first, and messages.clear() comes before any
 * expectation of a fresh list.
 */
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "platform/forms/Colors.h"
#include "tests/app/purchases/EntryFixture.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/support/Places.h"
#include "tests/support/UserGestures.h"

#include <QTest>

namespace {

using tz::db::Table;
using tz::db::Value;
using tz::forms::NamedColor;

// Adds to the fixture only a way to click a grid title by its caption.
class PrzypisywanieTowarowTest : public EntryFixture {
protected:
    // Every column whose caption equals the title gets onTitleClick, so a title that matches no
    // column clicks nothing, and one that matches twice clicks twice.
    static void clickTitle(tz::forms::DataGrid* grid, const QString& title) {
        for (const tz::forms::GridColumn& column : grid->columns())
            if (column.caption() == title)
                grid->onTitleClick(column);
    }
};

TEST_F(PrzypisywanieTowarowTest, TheFirstPaintRestrictsThePurchasesToTheCurrentSuppliersDay) {
    // The other supplier's line and the current supplier's previous-day line are both there so
    // that the filter must drop each of them. After paint, only the 100/122 line remains, and the
    // totals are taken from it alone.
    const int other = addSupplier("INNY");
    addLine(other, day, 1, 1);
    const int current = addSupplier("TEN");
    addLine(current, day, 100, 122);
    addLine(current, day.addDays(-1), 5, 5);
    inWindow([&] {
        paint();
        ASSERT_EQ(purchases().recordCount(), 1);
        EXPECT_EQ(purchases().fieldValue("NumerDostawcy"), Value(current));
        EXPECT_EQ(window().EditWartoscCalkowitaNetto->text(), "100,00");
        EXPECT_EQ(window().EditWartoscCalkowitaBrutto->text(), "122,00");

        // Moving the suppliers cursor and painting again refilters to that supplier's single line
        // of 1.
        suppliers().locate("Symbol", Value("INNY"));
        paint();
        EXPECT_EQ(window().EditWartoscCalkowitaNetto->text(), "1,00");
    });
}

TEST_F(PrzypisywanieTowarowTest, WhenShownThePurchasesAreNotYetRefilteredForTheDay) {
    const int current = addSupplier("TEN");
    addLine(current, day, 100, 122);
    addLine(current, day.addDays(-1), 5, 5);
    // The indicator's state is read before showing, so the test only checks that showing leaves it
    // as it was.
    const bool indicatorHidden = window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden();
    inWindow([&] {
        // Before the first paint no day filter applies, so both of the supplier's lines count.
        EXPECT_EQ(purchases().recordCount(), 2) << "both days, as before the window was shown";
        EXPECT_EQ(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden(), indicatorHidden);
        paint();
        EXPECT_EQ(purchases().recordCount(), 1);
    });
}

TEST_F(PrzypisywanieTowarowTest, ADayChangeSetsTheCaptionsTheIndicatorAndTheTotals) {
    const int other = addSupplier("INNY");
    // On day+1 only INNY has a line, while the current supplier TEN has none. That gives an empty
    // purchases grid with 0,00 totals, yet the indicator is shown.
    addLine(other, day.addDays(1), 12345.5, 12345.5);
    const int current = addSupplier("TEN");
    addLine(current, day, 3, 3);
    inWindow([&] {
        window().Calendar1->setDate(day.addDays(1));
        EXPECT_EQ(window().LabelM_c_Rok->text(), "15 marzec, 2026");
        EXPECT_EQ(window().Dzien->text(), "niedziela");
        // DataPrzypisania follows the calendar's date.
        EXPECT_EQ(DataPrzypisania, day.addDays(1));
        EXPECT_FALSE(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden())
            << "another supplier bought that day";
        EXPECT_TRUE(purchases().isEmpty());
        EXPECT_EQ(window().EditWartoscCalkowitaNetto->text(), "0,00");
        EXPECT_EQ(window().EditWartoscCalkowitaBrutto->text(), "0,00");
        // A day change leaves the purchases on the supplier index and linked to the suppliers
        // source.
        EXPECT_EQ(purchases().indexName(), "NumerDostawcyInd");
        EXPECT_EQ(purchases().masterSource(), ModulDanych1->DataSourceDostawcy);

        // Day+2 has no lines for any supplier, so the indicator is hidden.
        window().Calendar1->setDate(day.addDays(2));
        EXPECT_TRUE(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden());

        suppliers().locate("Symbol", Value("INNY"));
        window().Calendar1->setDate(day.addDays(1));
        // The 12345.5 line is formatted with a no-break space as the thousands separator.
        EXPECT_EQ(window().EditWartoscCalkowitaNetto->text(), QString("12") + QChar(0xa0) + "345,50");
    });
}

// The check of the day unlinks the purchases from the supplier; its controls must not be handed
// that state, each of them would rebuild the day's lines of every supplier.
TEST_F(PrzypisywanieTowarowTest, TheDayCheckShowsThePurchaseControlsOnlyTheSuppliersLines) {
    // On the day, INNY has two lines and TEN, the current supplier, has one. A control that ever
    // saw the unlinked day check would see three.
    const int other = addSupplier("INNY");
    addLine(other, day, 1, 1);
    addLine(other, day, 2, 2);
    addLine(addSupplier("TEN"), day, 3, 3);
    // A data link that records the purchases' record count each time their data set reports a
    // change.
    struct LinesSeen : tz::db::DataLink {
        std::vector<int> counts;
        void dataSetChanged() override { counts.push_back(dataSet()->recordCount()); }
    } seen;
    inWindow([&] {
        paint();
        seen.setDataSource(ModulDanych1->DataSourceTowary);
        window().Calendar1->setDate(day.addDays(1));
        window().Calendar1->setDate(day);
        window().Odswiez->click();
        EXPECT_FALSE(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden());
        EXPECT_EQ(purchases().recordCount(), 1);
        // The link must have been notified at least once; otherwise the loop below would pass on
        // nothing.
        ASSERT_FALSE(seen.counts.empty());
        for (int count : seen.counts)
            EXPECT_LE(count, 1);
        // The link is detached before the lambda ends, so the data source keeps no pointer to the
        // local once it goes out of scope.
        seen.setDataSource(nullptr);
    });
}

TEST_F(PrzypisywanieTowarowTest, ShowingOrHidingTheIndicatorMovesNoButtonAndNotTheGrid) {
    addLine(addSupplier("TEN"), day, 3, 3);
    inWindow([&] {
        // The widgets whose rectangles must stay put whether or not the indicator is shown.
        const QList<QWidget*> below{window().BitBtnPrzypiszTowarDostawcy,
                                    window().BitBtnUsun,
                                    window().BitBtnZamknij1,
                                    window().DBGrid4,
                                    window().Odswiez1,
                                    window().CheckBoxSumowaniePrzypisanychTowarow};
        window().Calendar1->setDate(day);
        // Pending events are processed so that layout changes have taken effect before placesIn
        // reads the geometry.
        QCoreApplication::processEvents();
        ASSERT_FALSE(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden());
        const QList<QRect> shown = placesIn(window(), below);

        // Day+1 has no lines, so the indicator hides; the same rectangles prove that hiding moved
        // nothing.
        window().Calendar1->setDate(day.addDays(1));
        QCoreApplication::processEvents();
        ASSERT_TRUE(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden());
        EXPECT_EQ(placesIn(window(), below), shown);

        // After a refresh the indicator is shown again on the day, and the rectangles are checked
        // a third time.
        QTest::mouseClick(window().Odswiez1, Qt::LeftButton);
        window().Calendar1->setDate(day);
        QCoreApplication::processEvents();
        EXPECT_EQ(placesIn(window(), below), shown);
    });
}

TEST_F(PrzypisywanieTowarowTest, MonthButtonsKeepTheDayOrCutItToTheMonthsLast) {
    inWindow([&] {
        // 31 March stepped back gives 28 February, since 2026 is not a leap year.
        window().Calendar1->setDate(QDate(2026, 3, 31));
        window().PoprzedniMc->click();
        EXPECT_EQ(window().Calendar1->date(), QDate(2026, 2, 28));
        EXPECT_EQ(window().LabelM_c_Rok->text(), "28 luty, 2026");
        // Stepping forward keeps the cut day 28 and does not go back to 31.
        window().NastepnyMc->click();
        EXPECT_EQ(window().Calendar1->date(), QDate(2026, 3, 28));
    });
}

TEST_F(PrzypisywanieTowarowTest, NumberEditsRefuseWhatIsNoNumberAndRefreshThePreviews) {
    addGroup("G");
    // The good's net price is 2.0; PrzeliczCeneBrutto computes its gross price inside an edit, and
    // post saves it.
    addGood({"T", 2.0});
    goods().edit();
    PrzeliczCeneBrutto();
    goods().post();
    const struct {
        const char* typed;
        QStringList messages;
        const char* text;
        const char* net;
        const char* gross;
    } cases[] = {
        {"1.5", {"Błędnie napisana liczba(separator lub wartość)"}, "", "-", "-"},
        {"1,5", {}, "1,5", "3", "3,66"},
        {"-1,5", {}, "-1,5", "-3", "-3,66"},
        {"", {}, "", "-", "-"},
    };
    inWindow([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            messages.clear();
            window().EditWartoscNetto->setText("-");
            window().EditWartoscBrutto->setText("-");
            window().EditIlosc->setText(c.typed);
            EXPECT_EQ(messages.texts(), c.messages);
            EXPECT_EQ(window().EditIlosc->text(), c.text);
            EXPECT_EQ(window().EditWartoscNetto->text(), c.net);
            EXPECT_EQ(window().EditWartoscBrutto->text(), c.gross);
        }
    });
}

TEST_F(PrzypisywanieTowarowTest, ClickingAZeroEmptiesItAndLeavingItEmptyPutsZeroBack) {
    addGroup("G");
    addGood({"T", 2.0});
    const struct {
        const char* before;
        const char* afterClick;
    } cases[] = {{"0", ""}, {"0,00", ""}, {"0.00", ""}, {"0,0", "0,0"}, {"5", "5"}};
    inWindow([&] {
        for (const auto& c : cases) {
            // as typed: "0.00" is no number under Polish settings and would be refused at once
            window().EditIlosc->blockSignals(true);
            window().EditIlosc->QLineEdit::setText(c.before);
            window().EditIlosc->blockSignals(false);
            QTest::mouseClick(window().EditIlosc, Qt::LeftButton);
            EXPECT_EQ(window().EditIlosc->text(), c.afterClick) << c.before;
        }
        // Clicking empties the zero; leaving the edit empty then puts "0,00" back and refreshes
        // both previews to 0.
        window().EditIlosc->setText("0");
        window().EditIlosc->setFocus();
        QTest::mouseClick(window().EditIlosc, Qt::LeftButton);
        window().EditIlosc->onExit(window().EditIlosc);
        EXPECT_EQ(window().EditIlosc->text(), "0,00");
        EXPECT_EQ(window().EditWartoscNetto->text(), "0");
        EXPECT_EQ(window().EditWartoscBrutto->text(), "0");
    });
    // No message must have appeared through any of the clicks or the exit from the edit.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(PrzypisywanieTowarowTest, DeleteAsksAndKeepsTheIndicatorUntilTheNextRefresh) {
    const int supplier = addSupplier("S");
    inWindow([&] {
        paint();
        // With no purchase lines, delete only reports that there is nothing to remove.
        window().BitBtnUsun->click();
        EXPECT_EQ(messages.texts(), QStringList{"Brak pozycji do usunięcia"});
    });
    addLine(supplier, day, 1, 1);
    inWindow([&] {
        paint();
        // The refresh shows the indicator because the supplier has a line on the day.
        window().Odswiez1->click();
        EXPECT_FALSE(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden());
        messages.clear();
        // The fixture's default answer is No, so this click asks and keeps the line.
        window().BitBtnUsun->click();
        EXPECT_EQ(purchases().recordCount(), 1) << "answered No";
        messages.answerNext(tz::forms::Answer::Yes);
        window().BitBtnUsun->click();
        // Both delete clicks asked; the first question is checked for its caption and text.
        ASSERT_EQ(messages.messages().size(), 2);
        EXPECT_EQ(messages.messages()[0].caption, "WYBIERZ");
        EXPECT_EQ(messages.messages()[0].text, "Usunąć zaznaczoną pozycję towaru");
        EXPECT_TRUE(purchases().isEmpty());
        // Deleting the last line leaves the indicator shown; only the next refresh hides it.
        EXPECT_FALSE(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden());
        window().Odswiez1->click();
        EXPECT_TRUE(window().BitBtn1InformacjaCzyByloPrzepisywanie->isHidden());
    });
}

TEST_F(PrzypisywanieTowarowTest, RefreshSavesTheGoodWithItsGrossPriceAndTheGrossPreview) {
    addGroup("G");
    // The good has net 10.0 and VAT "7", and no gross price has been computed yet.
    addGood({"T", 10.0, "7"});
    inWindow([&] {
        window().EditIlosc->setText("2");
        window().Odswiez->click();
        EXPECT_EQ(goods().state(), tz::db::DataSetState::Browse);
        // The refresh posts the good with gross 10×1.07 = 10.7, and the preview shows 2×10.7 =
        // 21,4.
        EXPECT_EQ(goods().fieldValue("CenaBrutto"), Value(10.7));
        EXPECT_EQ(window().EditWartoscBrutto->text(), "21,4");
    });
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(PrzypisywanieTowarowTest, SearchesFindByTheBeginningAndLeaveTheListWhenNothingMatches) {
    addSupplier("Alfa");
    addSupplier("Beta");
    addGroup("Mięso");
    addGroup("Nabiał");
    // MASŁO and MLEKO share the first letter, so the prefix "MA" must pick MASŁO and not the MLEKO
    // the search starts from.
    addGood({"MASŁO", 1.0});
    addGood({"MLEKO", 1.0});
    struct Case {
        tz::forms::Button* button;
        tz::forms::Edit* edit;
        Table* table;
        const char* field;
        const char* found;
        const char* start;
    };
    inWindow([&] {
        const Case cases[] = {
            {window().BitBtnSzukajTowarPodstawowy, window().EditSzukajTowarPodstawowy, &goods(), "Symbol",
             "MA", "MLEKO"},
            {window().BitBtnSzukajDostawce, window().EditSzukajDostawce, &suppliers(), "Symbol", "Al",
             "Beta"},
            {window().BitBtnSzukajGrupyTowarow, window().EditSzukajGrupeTowaru, &groups(), "Grupa", "Mi",
             "Nabiał"},
        };
        for (const Case& c : cases) {
            // Each search starts from a record that does not match, so a move can be told apart
            // from staying put.
            c.table->locate(c.field, Value(c.start));
            c.edit->setText(QString(c.found).toLower());
            c.button->click();
            // A lowercase prefix finds nothing, and the cursor stays where it was.
            EXPECT_EQ(c.table->fieldByName(c.field).asString(), c.start) << "case counts";
            c.edit->setText(c.found);
            c.button->click();
            EXPECT_TRUE(c.table->fieldByName(c.field).asString().startsWith(c.found)) << c.found;
        }
    });
    // A search that finds nothing shows no message.
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PrzypisywanieTowarowTest, TitleClicksSortTheirTables) {
    inWindow([&] {
        clickTitle(window().DBGrid1, "Dostawca");
        EXPECT_EQ(suppliers().indexName(), "SymbolInd");
        clickTitle(window().DBGrid3, "Nazwa grupy");
        EXPECT_EQ(groups().indexName(), "GrupaInd");
        // The goods index is set first so the title click must change it. Sorting goods by symbol
        // keeps them linked to the groups on Numer.
        goods().setIndexName("NumerGrupyNrKolInd");
        clickTitle(window().DBGrid2, "Towar");
        EXPECT_EQ(goods().indexName(), "NrGrupySymbolInd");
        EXPECT_EQ(goods().masterSource(), ModulDanych1->DataSourceGrupyTowarow);
        EXPECT_EQ(goods().masterFields(), "Numer");
        // The purchases index is set first for the same reason; sorting them keeps the link to the
        // suppliers.
        purchases().setIndexName("NumerDostawcyInd");
        clickTitle(window().DBGrid4, "Nr");
        EXPECT_EQ(purchases().indexName(), "NrDostawcySymbolInd");
        EXPECT_EQ(purchases().masterSource(), ModulDanych1->DataSourceDostawcy);
        EXPECT_EQ(purchases().masterFields(), "Numer");
    });
}

TEST_F(PrzypisywanieTowarowTest, TheReferencePriceTakesTheColourOfTheComparison) {
    const struct {
        Value net, reference;
        // A net price above the reference is red, below it green, equal black. An empty net price
        // counts as below, so it is green.
        NamedColor colour;
    } cases[] = {{3.0, 2.0, NamedColor::Red},
                 {1.0, 2.0, NamedColor::Green},
                 {2.5, 2.5, NamedColor::Black},
                 {Value(), 3.0, NamedColor::Green}};
    addGroup("G");
    inWindow([&] {
        for (const auto& c : cases) {
            goods().append();
            goods().setFieldValue("NumerGrupy", groups().fieldValue("Numer"));
            goods().setFieldValue("CenaNetto", c.net);
            goods().setFieldValue("CenaReferencyjna", c.reference);
            goods().post();
            // The cell click on the goods grid is what recolours the reference price edit.
            window().DBGrid2->onCellClick(window().DBGrid2->columns().first());
            EXPECT_EQ(window().DBEditCenaReferencyjna->palette().color(QPalette::Text),
                      tz::forms::color(c.colour));
        }
    });
}

TEST_F(PrzypisywanieTowarowTest, PurchaseLinesArePaintedByTheirOwnPrices) {
    const int supplier = addSupplier("S");
    inWindow([&] {
        paint();
        purchases().append();
        purchases().setFieldValue("NumerDostawcy", supplier);
        purchases().setFieldValue("DataZakupu", Value::date(day));
        purchases().setFieldValue("CenaNetto", 3.0);
        purchases().setFieldValue("CenaReferencyjna", 2.0);
        purchases().post();
        // Drawing the first column of the purchases grid for a line with net 3 above reference 2
        // sets the text colour to red, the same rule as the reference edit.
        tz::forms::DrawCellArgs cell{QRect(), 0,     0,        window().DBGrid4->columns().first(),
                                     false,   false, QColor(), purchases()};
        window().DBGrid4->onDrawColumnCell(cell);
        EXPECT_EQ(cell.textColor, tz::forms::color(NamedColor::Red));
    });
}

TEST_F(PrzypisywanieTowarowTest, EachExitClosesTheEightTablesAndEndsTheShowing) {
    // Both exit buttons carry "&Wyjście": its accelerator presses one, it does not only move the focus.
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"middle button", [] { window().BitBtnZamknij->click(); }},
        // Leaving the quantity empty would put "0,00" there and refresh the previews from the goods
        // table, which the exit has closed: the window going away is no leaving of the edit.
        {"Alt+W typed in the emptied quantity",
         [] {
             // The quantity edit is emptied with focus in it, so leaving it would otherwise refill
             // it.
             window().EditIlosc->setFocus();
             window().EditIlosc->clear();
             pressKey(Qt::Key_W, Qt::AltModifier);
         }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        bool left = false;
        inWindow([&] {
            leave();
            // The exit may close the window later than the key press, so the test waits up to 5000
            // ms for it to disappear.
            left = QTest::qWaitFor([] { return !window().isVisible(); }, 5000);
        });
        EXPECT_TRUE(left);
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
        // Messages are cleared so the second exit is judged on its own.
        messages.clear();
        // The tables that must be closed: the fixture's five, plus the parameters, VAT rates and
        // units of measure.
        for (Table* t :
             {&suppliers(), &goods(), &groups(), &purchases(), ModulDanych1->TableParametry,
              StawkiVatTalerzan->TableStawkiVat, JednostkiMiarTalerzan->TableJednostkiMiar, &restaurants()})
            EXPECT_FALSE(t->active()) << t->tableName().toStdString();
    }
}

TEST_F(PrzypisywanieTowarowTest, AddGoodShowsTheBasicGoodsWindowModallyAndKeepsTheTables) {
    bool shown = false;
    inWindow([&] {
        // The goods table is closed before the click, so its being active afterwards shows that
        // the add reopens it.
        goods().close();
        // The modal window is closed as soon as it shows, so the click returns and the test can go
        // on.
        whenModalShown([&](QWidget* modal) {
            shown = modal == TowaryPodstawowe;
            TowaryPodstawowe->BitBtnZamknij->click();
        });
        window().BitBtn1DodajTowarPodstawowy->click();
        EXPECT_TRUE(goods().active());
        EXPECT_TRUE(groups().active());
        EXPECT_TRUE(ModulDanych1->TableParametry->active());
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(PrzypisywanieTowarowTest, AddGoodWhileTheBasicGoodsWindowIsOpenModelessReportsThePlatformsError) {
    // The basic goods window is already shown modeless, so showing it modally from the button
    // fails with one platform error dialog.
    TowaryPodstawowe->showModeless();
    inWindow([&] { window().BitBtn1DodajTowarPodstawowy->click(); });
    // It is hidden again so later tests do not find it open.
    TowaryPodstawowe->hide();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::ErrorDialog);
}

TEST_F(PrzypisywanieTowarowTest, TheCommandTakesTheCaptionsFromTheCalendarAndRefillsTheLists) {
    Table& rates = *StawkiVatTalerzan->TableStawkiVat;
    rates.open();
    // Of these three VAT marks, only "zw" is added to the combo; "22" and "7" are already among
    // its items.
    for (const char* mark : {"22", "7", "zw"}) {
        rates.append();
        rates.setFieldValue("VatOznaczenie", mark);
        rates.post();
    }
    window().Calendar1->setDate(QDate(2026, 1, 7));
    // The caption is emptied, and the purchases are unlinked and reindexed before showing, so the
    // expectations can only pass if the command sets them again.
    window().LabelM_c_Rok->setText(QString());
    purchases().setMasterSource(nullptr);
    purchases().setIndexName("SymbolInd");
    inWindow([&] {
        // 7 January 2026 is a Wednesday, hence "środa".
        EXPECT_EQ(window().LabelM_c_Rok->text(), "7 styczeń, 2026");
        EXPECT_EQ(window().Dzien->text(), "środa");
        EXPECT_EQ(window().DBComboBoxVatTyp->count(), 6) << "only zw is new";
        EXPECT_EQ(window().DBComboBoxVatTyp->itemText(5), "zw");
        EXPECT_EQ(purchases().indexName(), "NrDostawcySymbolInd");
        EXPECT_EQ(purchases().masterSource(), ModulDanych1->DataSourceDostawcy);
    });
}

TEST_F(PrzypisywanieTowarowTest, WindowCaptionAndSize) {
    // The title is checked before showing, and the size only while shown.
    EXPECT_EQ(window().windowTitle(), "PRZYPISYWANIE TOWARÓW DOSTAWCOM");
    inWindow([&] {
        EXPECT_GE(window().width(), 867);
        EXPECT_GE(window().height(), 658);
    });
}

} // namespace
