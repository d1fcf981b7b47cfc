/*
 * Exercises the restaurant register window over the table at ModulDanych1->TableWlasciciel: each
 * test fills the table through the fixture's helpers, drives the window's click handlers directly
 * and checks the messages shown, the window and table state, and what storedRestaurants reads back
 * from the data file. The exit button ZamknijClick is expected to refuse with a message unless
 * exactly one row is ticked active, while ZamkAwaryjnieClick closes whatever the marks. Tests
 * share the global MoznaZamknacRestauracje, which decides whether the close box may close the
 * window, so each test sets it before relying on it.
 */
#include "app/data/Modul_Danych1.h"
#include "app/registers/RestauracjeTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/registers/StoredRestaurants.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"

namespace {

using tz::db::DataSetState;
using tz::db::Table;
using tz::db::Value;

// The window's texts are compared as whole lists, so these must match it character for character,
// Polish letters included.
const QString kNoActive = QStringLiteral("Jedna restauracja musi być aktywna - zaznacz");
const QString kManyActive =
    QStringLiteral("Zaznaczono więcej niż jedną restauracje jako aktywną - zostaw tylko jedną");
const QString kUseTheButton = QStringLiteral("Formatki należy zamykać przyciskiem \"Wyjście\"");

// Input for addRows; the two trailing fields default to a null Value, which storedRestaurants
// prints as "-".
struct Row {
    const char* symbol;
    Value aktywny;
    Value aktywnyString = Value();
    Value nrKolejny = Value();
};

class RestauracjeTest : public ProgramFixture {
protected:
    // Opening here lets every test append at once without opening the table itself.
    void SetUp() override {
        ProgramFixture::SetUp();
        table().open();
    }

    static Table& table() { return *ModulDanych1->TableWlasciciel; }
    static TRestauracje& window() { return *Restauracje; }

    // Symbol is written into Nazwa too, so the save's symbol-and-name check passes for every row
    // added here.
    void addRows(const QList<Row>& rows) {
        for (const Row& r : rows) {
            table().append();
            table().setFieldValue("Symbol", r.symbol);
            table().setFieldValue("Nazwa", r.symbol);
            table().setFieldValue("Aktywny", r.aktywny);
            table().setFieldValue("AktywnyString", r.aktywnyString);
            table().setFieldValue("NrKolejny", r.nrKolejny);
            table().post();
        }
        // Leaving the cursor on the first row gives the window and any count a known starting row.
        table().first();
    }

    // The table reopened and emptied.
    static void emptyTable() {
        table().close();
        table().open();
        // Deletes the current row until none is left; on an already empty table the loop never
        // runs.
        while (!table().isEmpty())
            table().remove();
    }

    // The table reopened, emptied and given those rows.
    void replaceRows(const QList<Row>& rows) {
        emptyTable();
        addRows(rows);
    }

    // Reads the file through a cursor of its own, so a row still in insert or edit is not listed.
    QStringList stored() { return storedRestaurants(dataPath()); }
};

TEST_F(RestauracjeTest, ExitChecksTheActiveRowsAndCloses) {
    const struct {
        const char* name;
        QList<Row> rows;
        QString message; // empty: the window closes
    } cases[] = {
        {"empty table", {}, {}},
        {"one active", {{"A", false}, {"B", true}}, {}},
        {"none active", {{"A", false}, {"B", Value()}}, kNoActive},
        {"TAK text but not ticked", {{"A", false, "TAK"}}, kNoActive},
        {"two active", {{"A", true}, {"B", true}, {"C", false}}, kManyActive},
    };
    // Messages and the flag are reset per case so a previous case's results cannot satisfy this
    // one.
    for (const auto& c : cases) {
        replaceRows(c.rows);
        messages.clear();
        // Starting false makes the later check prove that a successful exit sets the flag itself.
        MoznaZamknacRestauracje = false;
        window().show();
        window().ZamknijClick(nullptr);
        const bool refused = !c.message.isEmpty();
        EXPECT_EQ(messages.texts(), refused ? QStringList{c.message} : QStringList()) << c.name;
        EXPECT_EQ(window().isVisible(), refused) << c.name;
        // A refused exit keeps the table open for correction; a successful one closes it.
        EXPECT_EQ(table().active(), refused) << c.name;
        EXPECT_EQ(MoznaZamknacRestauracje, !refused) << c.name;
        if (refused) {
            // the count leaves the cursor, and with it the grid, on the last row
            EXPECT_EQ(table().recNo(), c.rows.size()) << c.name;
            // recNo counts from 1 and the grid row from 0: the three rows of "two active" give 3
            // and 2.
            EXPECT_EQ(window().DBGrid1->currentIndex().row(), c.rows.size() - 1) << c.name;
        }
        // Closes the window whatever the marks, so the next case starts hidden with the table
        // closed.
        window().ZamkAwaryjnieClick(nullptr);
    }
}

// B's tick is made in the grid and left unposted; the exit must post it before counting, giving
// two active rows, while B's text mark stays NIE because only the save rewrites it.
TEST_F(RestauracjeTest, ExitPostsATickNotSavedAndCountsIt) {
    addRows({{"A", true, "TAK"}, {"B", false, "NIE"}});
    window().show();
    table().next();
    window().DBCheckBoxAktywna->click();
    EXPECT_EQ(table().state(), DataSetState::Edit);
    window().ZamknijClick(nullptr);
    EXPECT_EQ(messages.texts(), QStringList{kManyActive});
    EXPECT_EQ(stored(), QStringList({"A - True TAK", "B - True NIE"}));
    window().ZamkAwaryjnieClick(nullptr);
}

// Starting at 99 shows the count is overwritten with 0 on an empty table; B has TAK text but a
// null tick and is not counted, so A and C give 2, and the walk ends at eof on D with controls
// enabled again.
TEST_F(RestauracjeTest, CountIsZeroOnAnEmptyTableAndWalksEveryRowOtherwise) {
    std::uint16_t count = 99;
    LiczAktywneRestauracje(count);
    EXPECT_EQ(count, 0);
    addRows({{"A", true}, {"B", Value(), "TAK"}, {"C", true}, {"D", false}});
    LiczAktywneRestauracje(count);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(table().eof());
    EXPECT_EQ(table().fieldValue("Symbol"), Value("D"));
    EXPECT_FALSE(table().controlsDisabled());
}

// Two active rows would make the normal exit refuse; the emergency exit closes silently and the
// pending NOWA row is never stored.
TEST_F(RestauracjeTest, EmergencyExitClosesWithAnyMarksAndDropsAnUnsavedRow) {
    addRows({{"A", true}, {"B", true}});
    window().show();
    window().DodajClick(nullptr);
    table().setFieldValue("Symbol", "NOWA");
    window().ZamkAwaryjnieClick(nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(table().active());
    EXPECT_EQ(stored(), QStringList({"A - True -", "B - True -"}));
}

// The new number is the record count plus one, not the highest number plus one: rows numbered 1, 2
// and 4 give 4.
TEST_F(RestauracjeTest, AddNumbersTheNewRowAfterTheRecordCount) {
    const struct {
        QList<Row> rows;
        int expected;
    } cases[] = {
        {{}, 1},
        {{{"A", true, {}, 1}, {"B", false, {}, 2}, {"C", false, {}, 4}}, 4},
    };
    for (const auto& c : cases) {
        replaceRows(c.rows);
        window().DodajClick(nullptr);
        EXPECT_EQ(table().state(), DataSetState::Insert);
        EXPECT_EQ(table().fieldValue("NrKolejny"), Value(c.expected));
        table().cancel();
    }
}

// The pending PIERWSZA row is posted with 2, and the next new row is expected to get 2 again.
TEST_F(RestauracjeTest, AddAgainPostsThePendingRowAndGivesTheSameNumber) {
    addRows({{"A", true}});
    window().DodajClick(nullptr);
    table().setFieldValue("Symbol", "PIERWSZA");
    window().DodajClick(nullptr);
    EXPECT_EQ(table().fieldValue("NrKolejny"), Value(2));
    table().cancel();
    EXPECT_EQ(stored(), QStringList({"A - True -", "PIERWSZA 2 - -"}));
}

// Saving writes TAK for a ticked row and NIE for an unticked or null one; a missing symbol or name
// leaves the row in insert with nothing stored.
TEST_F(RestauracjeTest, SaveSetsTheTextMarkFromTheTick) {
    const struct {
        Value aktywny;
        const char* symbol;
        const char* nazwa;
        QString message;
        QString stored; // empty: still in edit, nothing stored
    } cases[] = {
        {true, "A", "A", {}, "A - True TAK"},
        {false, "A", "A", {}, "A - False NIE"},
        {Value(), "A", "A", {}, "A - - NIE"},
        {true, "", "A", "Symbol i Nazwa restauracji musza być wypełnione", {}},
        {true, "A", "", "Symbol i Nazwa restauracji musza być wypełnione", {}},
    };
    for (const auto& c : cases) {
        emptyTable();
        messages.clear();
        table().append();
        table().setFieldValue("Symbol", c.symbol);
        table().setFieldValue("Nazwa", c.nazwa);
        table().setFieldValue("Aktywny", c.aktywny);
        window().ZapiszClick(nullptr);
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(table().state(), c.stored.isEmpty() ? DataSetState::Insert : DataSetState::Browse);
        EXPECT_EQ(stored(), c.stored.isEmpty() ? QStringList() : QStringList{c.stored});
        table().cancel();
    }
    // A save with no pending row shows nothing and leaves the table browsing.
    messages.clear();
    window().ZapiszClick(nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(table().state(), DataSetState::Browse);
}

// The close box is expected to be refused with kUseTheButton even though the flag was set true
// before the menu showed the window; only the Zamknij button then closes it.
TEST_F(RestauracjeTest, TheCloseBoxIsRefusedUntilAnExitButtonAllowsIt) {
    addRows({{"A", true}});
    MoznaZamknacRestauracje = true;
    bool refusedWhileShown = false;
    whenModalShown([&](QWidget* modal) {
        modal->close();
        refusedWhileShown = modal->isVisible();
        window().Zamknij->click();
    });
    Meni->Restauracje1Click(nullptr);
    EXPECT_TRUE(refusedWhileShown);
    EXPECT_EQ(messages.texts(), QStringList{kUseTheButton});
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(table().active());

    // A hidden window is not guarded.
    MoznaZamknacRestauracje = false;
    messages.clear();
    window().close();
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
