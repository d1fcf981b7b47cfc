/*
 * Tests of the parameters window and its two pages. TabSheet1 holds the owner rows of
 * TableWlasciciel with an Aktywny tick box; TabSheet2 holds the switches of the parameters table.
 * The owner save, the tick box and the grid events all write the current owner row. The tests see
 * those writes through stored(), which reads each owner row back as four space-separated values
 * with '-' for an empty one. addOwners seeds AktywnyString as "x", so a row the window rewrites
 * shows TAK or NIE there instead, and storedSwitch reads the saved switches through its own Table
 * on Parametry.db.
 */
#include "app/data/Modul_Danych1.h"
#include "app/registers/ParametryTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/registers/StoredRestaurants.h"
#include "tests/app/support/ProgramFixture.h"

#include <QTest>

namespace {

using tz::db::DataSetState;
using tz::db::Table;
using tz::db::Value;
using tz::forms::NavigateButton;

class ParametryTest : public ProgramFixture {
protected:
    static Table& owners() { return *ModulDanych1->TableWlasciciel; }
    static TParametry& window() { return *Parametry; }

    // Leaves the cursor on the first row; Aktywny may be true, false or an empty Value.
    void addOwners(const QList<std::pair<const char*, Value>>& rows) {
        owners().open();
        for (const auto& [symbol, aktywny] : rows) {
            owners().append();
            owners().setFieldValue("Symbol", symbol);
            owners().setFieldValue("Nazwa", symbol);
            owners().setFieldValue("Aktywny", aktywny);
            owners().setFieldValue("AktywnyString", "x");
            owners().post();
        }
        owners().first();
    }

    void showOwnerPage() {
        Meni->Parametry1Click(nullptr);
        window().PageControl1->setCurrentWidget(window().TabSheet1);
    }

    QStringList stored() { return storedRestaurants(dataPath()); }

    // A separate Table on the same file sees only what the window's table has posted.
    Value storedSwitch(const char* field) {
        Table other;
        other.setDatabaseName(dataPath());
        other.setTableName("Parametry.db");
        other.open();
        return other.fieldValue(field);
    }
};

TEST_F(ParametryTest, TheFirstShowingHasTheParametersPageInFront) {
    Meni->Parametry1Click(nullptr);
    EXPECT_TRUE(window().isVisible());
    // On its first showing the window puts the parameters page in front, though it is the second
    // tab.
    EXPECT_EQ(window().PageControl1->currentWidget(), window().TabSheet2);
    EXPECT_EQ(window().PageControl1->tabText(0), "Właściciel");
    EXPECT_EQ(window().PageControl1->tabText(1), "Parametry");
    window().hide();
}

TEST_F(ParametryTest, OwnerSaveNumbersTheRowByItsPositionAndMarksOnlyTheFirstActive) {
    const struct {
        int row; // -1: a new row from the navigator
        QStringList stored;
    } cases[] = {
        {-1, {"A - True TAK", "B - False x", "N -1 False NIE"}},
        {0, {"A 1 True TAK", "B - False x"}},
        {1, {"A - True TAK", "B 2 False NIE"}},
    };
    for (const auto& c : cases) {
        addOwners({{"A", true}, {"B", false}});
        // Signals are blocked so unticking the box does not fire its click action, which would
        // write the current row.
        window().CheckBoxAktywny->blockSignals(true);
        window().CheckBoxAktywny->setChecked(false);
        window().CheckBoxAktywny->blockSignals(false);
        showOwnerPage();
        // For row -1 the navigator inserts a new owner N. Otherwise the cursor moves to record row
        // + 1, as setRecNo counts from 1, and the box is ticked silently before editing.
        if (c.row < 0) {
            window().DBNavigator1->press(NavigateButton::Insert);
            owners().setFieldValue("Symbol", "N");
            owners().setFieldValue("Nazwa", "N");
        } else {
            owners().setRecNo(c.row + 1);
            window().CheckBoxAktywny->blockSignals(true);
            window().CheckBoxAktywny->setChecked(true);
            window().CheckBoxAktywny->blockSignals(false);
            owners().edit();
        }
        window().BitBtnZapiszClick(nullptr);
        // Traced results: the new row is stored with -1 in the number place and False NIE, since
        // only A, the first row, stays active. Saving row 0 numbers A with 1. Saving row 1 numbers
        // B with 2 and stores it False NIE although the box was ticked. A reads TAK in every case
        // because showing the owner page ticked the box and wrote A.
        EXPECT_EQ(owners().state(), DataSetState::Browse);
        EXPECT_EQ(stored(), c.stored) << c.row;
        EXPECT_TRUE(messages.texts().isEmpty());

        // A second save with nothing pending shows a single UWAGA message instead of writing.
        window().BitBtnZapiszClick(nullptr);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].caption, "UWAGA");
        EXPECT_EQ(messages.messages()[0].text, "Dane Właściciela są już zapisane");
        messages.clear();
        // BitBtn1Click and the removal loop below empty the owners table, so the next case starts
        // from the same two rows.
        window().BitBtn1Click(nullptr);
        owners().open();
        while (!owners().isEmpty())
            owners().remove();
    }
}

TEST_F(ParametryTest, OwnerSaveNamesEachEmptyFieldInTurnAndMovesTheFocus) {
    const struct {
        const char* symbol;
        const char* nazwa;
        QStringList texts;
        const char* focus;
    } cases[] = {
        {"",
         "",
         {"Symbol Wlasciciela musi być wypełniona", "NAZWA Wlasciciela musi być wypełniona"},
         "DBEditNazwa"},
        {"", "N", {"Symbol Wlasciciela musi być wypełniona"}, "DBEditSymbol"},
        {"S", "", {"NAZWA Wlasciciela musi być wypełniona"}, "DBEditNazwa"},
    };
    showOwnerPage();
    for (const auto& c : cases) {
        messages.clear();
        window().DBEdit1->setFocus();
        owners().edit();
        owners().setFieldValue("Symbol", c.symbol);
        owners().setFieldValue("Nazwa", c.nazwa);
        window().BitBtnZapiszClick(nullptr);
        // Each empty field gets its own Błąd message, symbol first. With both fields empty, the
        // focus ends on DBEditNazwa, the last one named.
        EXPECT_EQ(messages.texts(), c.texts);
        for (const tz::forms::Message& m : messages.messages())
            EXPECT_EQ(m.caption, "Błąd");
        const QWidget* expected = c.focus == QString("DBEditNazwa")
                                      ? static_cast<QWidget*>(window().DBEditNazwa)
                                      : window().DBEditSymbol;
        EXPECT_EQ(window().focusWidget(), expected) << c.focus;
        // The failed save leaves the row unposted, so it is cancelled before the next case.
        EXPECT_EQ(owners().state(), DataSetState::Insert);
        owners().cancel();
    }
}

TEST_F(ParametryTest, OwnerSaveActsOnlyOnTheOwnerPage) {
    addOwners({{"A", false}});
    Meni->Parametry1Click(nullptr);
    owners().edit();
    // The first showing has the parameters page in front, so the owner save does nothing there:
    // the row stays in Edit and no message appears.
    window().BitBtnZapiszClick(nullptr);
    EXPECT_EQ(owners().state(), DataSetState::Edit);
    EXPECT_TRUE(messages.texts().isEmpty());
    window().BitBtn1Click(nullptr);
}

TEST_F(ParametryTest, EveryChangeOfTheTickWritesTheCurrentRow) {
    addOwners({{"A", Value()}});
    showOwnerPage();
    // An empty Aktywny shows as unticked and is not written on showing, so the file still reads "A
    // - - x".
    EXPECT_FALSE(window().CheckBoxAktywny->isChecked());
    EXPECT_EQ(stored(), QStringList{"A - - x"});
    // Each click writes and posts the current row at once: ticked gives True TAK, unticked gives
    // False NIE.
    window().CheckBoxAktywny->click();
    EXPECT_EQ(owners().state(), DataSetState::Browse);
    EXPECT_EQ(stored(), QStringList{"A - True TAK"});
    window().CheckBoxAktywny->click();
    EXPECT_EQ(stored(), QStringList{"A - False NIE"});

    // a new row is posted at once, without number and without the save's requirements
    window().DBNavigator1->press(NavigateButton::Insert);
    owners().setFieldValue("Symbol", "NOWY");
    window().CheckBoxAktywny->click();
    EXPECT_EQ(owners().state(), DataSetState::Browse);
    EXPECT_EQ(stored(), QStringList({"A - False NIE", "NOWY - True TAK"}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ParametryTest, TickingOnAnEmptyTableStoresARowOfMarksOnly) {
    showOwnerPage();
    // With no owner rows, the click stores a row holding only the marks, with empty symbol and
    // number.
    window().CheckBoxAktywny->click();
    EXPECT_EQ(stored(), QStringList{"- - True TAK"});
}

// Each of the six grid events must set the tick box from the current row's Aktywny and write that
// row only when the tick changes.
TEST_F(ParametryTest, EachGridEventFollowsTheRowAndWritesItWhenTheTickChanges) {
    const std::function<void()> events[] = {
        [] { Parametry->DBGrid1->onCellClick(Parametry->DBGrid1->columns()[0]); },
        [] { Parametry->DBGrid1->onColExit(nullptr); },
        [] { Parametry->DBGrid1->onDblClick(nullptr); },
        [] {
            int key = Qt::Key_Down;
            Parametry->DBGrid1->onKeyDown(nullptr, key, {});
        },
        [] {
            QChar key(u'a');
            Parametry->DBGrid1->onKeyPress(nullptr, key);
        },
        [] {
            int key = Qt::Key_Down;
            Parametry->DBGrid1->onKeyUp(nullptr, key, {});
        },
    };
    addOwners({{"A", true}, {"B", Value()}});
    showOwnerPage();
    EXPECT_TRUE(window().CheckBoxAktywny->isChecked());
    EXPECT_EQ(stored().first(), "A - True TAK"); // the showing ticked the box
    // Showing wrote A with TAK; resetting it to "x" lets the loop see whether an event rewrites A.
    owners().edit();
    owners().setFieldValue("AktywnyString", "x");
    owners().post();
    int n = 0;
    for (const auto& fire : events) {
        SCOPED_TRACE(n++);
        owners().first();
        fire(); // the tick matches: nothing written
        EXPECT_EQ(stored().first(), "A - True x");
        owners().next();
        // Moving to B, whose Aktywny is empty, unticks the box, so B is written as False NIE.
        fire();
        EXPECT_FALSE(window().CheckBoxAktywny->isChecked());
        EXPECT_EQ(stored().last(), "B - False NIE");
        owners().first();
        // Back on A the box ticks again, and A is rewritten with TAK.
        fire();
        EXPECT_TRUE(window().CheckBoxAktywny->isChecked());
        EXPECT_EQ(stored().first(), "A - True TAK");
        // A's "x" and B's empty Aktywny are restored, so the next event meets the same start.
        owners().edit();
        owners().setFieldValue("AktywnyString", "x");
        owners().next();
        owners().edit();
        owners().setFieldValue("Aktywny", Value());
        owners().post();
    }
}

TEST_F(ParametryTest, GridEventsAfterTheOwnersTableWasClosedUnderTheWindowFindNoActiveRow) {
    // The restaurants window's exit closes the shared table while this window stays shown.
    addOwners({{"A", true}});
    showOwnerPage();
    ASSERT_TRUE(window().CheckBoxAktywny->isChecked());
    owners().close();
    int key = Qt::Key_Down;
    // The tick changes, so its click action tries to write the row and meets the closed table.
    window().DBGrid1->onKeyDown(nullptr, key, {});
    // That first key unticked the box and produced exactly one message from the write on the
    // closed table.
    EXPECT_FALSE(window().CheckBoxAktywny->isChecked());
    EXPECT_EQ(messages.messages().size(), 1);
    messages.clear();
    window().DBGrid1->onKeyDown(nullptr, key, {});
    window().DBGrid1->onKeyUp(nullptr, key, {});
    EXPECT_FALSE(window().CheckBoxAktywny->isChecked());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("\n").toStdString();
    // Further events with the box already unticked write nothing and raise no message, and the
    // file keeps A as it was saved.
    EXPECT_EQ(stored(), QStringList{"A - True TAK"});
    window().hide();
}

TEST_F(ParametryTest, TheGridFollowsAClickOnARow) {
    addOwners({{"A", true}, {"B", Value()}});
    showOwnerPage();
    tz::forms::DataGrid& grid = *window().DBGrid1;
    // A real mouse click at the centre of row 1, column 1 moves the table to B, which unticks the
    // box and writes B.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(1, 1)).center());
    EXPECT_EQ(owners().fieldValue("Symbol"), Value("B"));
    EXPECT_FALSE(window().CheckBoxAktywny->isChecked());
    EXPECT_EQ(stored().last(), "B - False NIE");
    window().hide();
}

TEST_F(ParametryTest, ParametersSaveStoresTheSwitchesOnlyFromItsPage) {
    Meni->Parametry1Click(nullptr);
    window().DBCheckBoxCzyscStawkiVat->click();
    window().PageControl1->setCurrentWidget(window().TabSheet1);
    window().ZapiszClick(nullptr);
    // With the owner page in front the parameters save leaves the table in Edit; it posts only
    // with TabSheet2 in front.
    EXPECT_EQ(parameters().state(), DataSetState::Edit);
    window().PageControl1->setCurrentWidget(window().TabSheet2);
    window().ZapiszClick(nullptr);
    EXPECT_EQ(parameters().state(), DataSetState::Browse);
    EXPECT_EQ(storedSwitch("CzyscStawkiVat"), Value(true));
    // Unlike the owner save, a parameters save with nothing pending shows no message.
    window().ZapiszClick(nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ParametryTest, ExitClosesBothTablesAndDiscardsPendingChanges) {
    addOwners({{"A", false}});
    Meni->Parametry1Click(nullptr);
    window().DBCheckBoxCzyscJednostkiMiar->click();
    owners().edit();
    owners().setFieldValue("Symbol", "ZMIANA");
    // Zamknij hides the window and closes both tables without posting: the switch is not stored as
    // true, and owner A keeps its unchanged "x" row.
    window().Zamknij->click();
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(owners().active());
    EXPECT_FALSE(parameters().active());
    EXPECT_NE(storedSwitch("CzyscJednostkiMiar"), Value(true));
    EXPECT_EQ(stored(), QStringList{"A - False x"});
}

} // namespace
