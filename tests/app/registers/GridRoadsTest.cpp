// The register windows' editable grids, walked as a user walks them: start a row, type every
// editable column and save or leave it with the last cell's editor still open.
#include "app/data/Modul_Danych1.h"
#include "app/registers/GrupyTowarowTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/RestauracjeTalz.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/registers/WindowRoads.h"
#include "tests/support/UserGestures.h"

#include <QTest>
#include <functional>

namespace {

using tz::forms::NavigateButton;

using GridRoadsTest = WindowRoadsTest;

// Each case opens its window through its menu command, starts a row with the navigator's Insert,
// types the listed texts into consecutive columns from cell (0, 0) and saves with Post. The stored
// file must then hold exactly one row whose listed columns, joined by '|', equal the typed texts,
// for example "kg|kilogram" for the units.
TEST_F(GridRoadsTest, TheNavigatorWindowsStoreEveryTypedColumnOfANewRow) {
    // The typed texts, the grid's editable columns and the stored column names pair up by
    // position, so all three lists must keep the same order and length.
    const struct {
        const char* name;
        QWidget* window;
        bool modal;
        std::function<void()> show;
        tz::forms::DataNavigator* navigator;
        tz::forms::DataGrid* grid;
        QStringList typed;
        QString file;
        QStringList columns;
    } cases[] = {
        {"units",
         JednostkiMiarTalerzan,
         false,
         [] { Meni->Jednostkimiar1Click(nullptr); },
         JednostkiMiarTalerzan->DBNavigator1,
         JednostkiMiarTalerzan->DBGrid1,
         {"kg", "kilogram"},
         "JednostkiMiar.DB",
         {"Jednostka", "OpisJednostki"}},
        {"VAT rates",
         StawkiVatTalerzan,
         false,
         [] { Meni->StawkiVAT1Click(nullptr); },
         StawkiVatTalerzan->DBNavigator1,
         StawkiVatTalerzan->DBGrid1,
         {"22", "22", "Podstawowa"},
         "StawkiVat.db",
         {"VatOznaczenie", "StawkaLiczba", "OpisStawki"}},
        {"goods groups",
         GrupyTowarow,
         true,
         [] { Meni->Grupytowarw1Click(Meni->Grupytowarw1); },
         GrupyTowarow->DBNavigator1,
         GrupyTowarow->DBGrid1,
         {"5", "Nabiał"},
         "GrupyTowarow.DB",
         {"NrKol", "Grupa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the goods-groups case passes true for modal, and its menu command receives the menu
        // item itself as sender where the other two receive nullptr.
        inWindow(c.window, c.modal, c.show, [&] {
            click(c.navigator->button(NavigateButton::Insert));
            typeColumns(c.grid, 0, 0, c.typed);
            click(c.navigator->button(NavigateButton::Post));
            // Any message shown while saving fails the case and prints every message text.
            EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
            // The window is closed inside the road, so the stored rows are read only after it is
            // gone.
            c.window->close();
        });
        EXPECT_EQ(stored(c.file, c.columns), QStringList{c.typed.join(u'|')});
    }
}

// The groups' save rule numbers a group saved without its number by its Numer, also on this road:
// into an empty table, and among stored groups in the order of their numbers.
TEST_F(GridRoadsTest, AGroupPostedWithOnlyItsNameTypedTakesItsNumberAsOrdinal) {
    inWindow(
        GrupyTowarow, true, [] { Meni->Grupytowarw1Click(Meni->Grupytowarw1); },
        [&] {
            click(GrupyTowarow->DBNavigator1->button(NavigateButton::Insert));
            // Typing starts in column 1, so the row is posted with its number column empty and the
            // save rule must supply NrKol.
            startTypingInCell(GrupyTowarow->DBGrid1, 0, 1, "Nabiał");
            click(GrupyTowarow->DBNavigator1->button(NavigateButton::Post));
            // Clicking row 0 leaves the first saved group before the second Insert starts a fresh
            // row.
            clickRow(GrupyTowarow->DBGrid1, 0);
            click(GrupyTowarow->DBNavigator1->button(NavigateButton::Insert));
            startTypingInCell(GrupyTowarow->DBGrid1, 0, 1, "Pieczywo");
            click(GrupyTowarow->DBNavigator1->button(NavigateButton::Post));
            GrupyTowarow->close();
        });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    // Each row carries a NrKol equal to its Numer: 1 for the group saved into the empty table, 2
    // for the second.
    EXPECT_EQ(stored("GrupyTowarow.DB", {"Numer", "NrKol", "Grupa"}),
              QStringList({"1|1|Nabiał", "2|2|Pieczywo"}));
}

TEST_F(GridRoadsTest, TheRestaurantGridKeepsItsCellsWhenSavedByAltLetterOrLeftByDown) {
    // Two owners, A and B, are stored before the window opens, so the grid has rows 0 and 1 to
    // type over without an Insert.
    ModulDanych1->TableWlasciciel->open();
    for (const char* symbol : {"A", "B"}) {
        ModulDanych1->TableWlasciciel->append();
        ModulDanych1->TableWlasciciel->setFieldValue("Symbol", symbol);
        ModulDanych1->TableWlasciciel->setFieldValue("Nazwa", symbol);
        ModulDanych1->TableWlasciciel->setFieldValue("Aktywny", true);
        ModulDanych1->TableWlasciciel->post();
    }
    inWindow(
        Restauracje, true, [] { Meni->Restauracje1Click(nullptr); },
        [&] {
            typeColumns(Restauracje->DBGrid1, 0, 0, {"BAR", "Kraków"});
            pressKey(Qt::Key_Z, Qt::AltModifier);
            // qWaitFor polls until the table is back in Browse, that is until the Alt+Z save has
            // finished, and yields false on timeout.
            EXPECT_TRUE(QTest::qWaitFor(
                [] { return ModulDanych1->TableWlasciciel->state() == tz::db::DataSetState::Browse; }));
            // Row 0's AktywnyString is not typed, yet TAK is expected for it because its seeded
            // Aktywny is true; row 1 types NIE into a third column.
            typeColumns(Restauracje->DBGrid1, 1, 0, {"KAWIARNIA", "Gdańsk", "NIE"});
            // Down leaves row 1 while its last editor is open, and ZamkAwaryjnie then ends the
            // window without another save.
            pressKey(Qt::Key_Down);
            click(Restauracje->ZamkAwaryjnie);
        });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(stored("Wlasciciel.DB", {"Symbol", "Miasto", "AktywnyString"}),
              QStringList({"BAR|Kraków|TAK", "KAWIARNIA|Gdańsk|NIE"}));
}

class BasicGoodsGridRoadsTest : public GridRoadsTest {
protected:
    void SetUp() override {
        GridRoadsTest::SetUp();
        // Every goods test starts with one stored group, added before the window opens.
        addGroup("Nabiał");
    }

    // From the number past the group column, which takes no typing, to the symbol and the price.
    static void typeRow(int row, const QStringList& texts) {
        tz::forms::DataGrid* grid = TowaryPodstawowe->DBGrid1;
        // Each call needs at least three texts: number, symbol and price. The two Tabs pass from
        // the number over the group column to the symbol.
        startTypingInCell(grid, row, 0, texts[0]);
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Tab);
        typeText(texts[1]);
        pressKey(Qt::Key_Tab);
        typeText(texts[2]);
    }

    void inGoodsWindow(const std::function<void()>& road) {
        // The goods window is shown non-modally through SpeedButtonTowaryClick.
        inWindow(
            TowaryPodstawowe, false, [] { Meni->SpeedButtonTowaryClick(nullptr); }, road);
    }
};

TEST_F(BasicGoodsGridRoadsTest, ARowStartedByInsertAndLeftByDownKeepsEveryCell) {
    inGoodsWindow([&] {
        // Focus goes to the grid first because the Insert key is pressed without naming a widget.
        TowaryPodstawowe->DBGrid1->setFocus();
        pressKey(Qt::Key_Insert);
        typeRow(0, {"3", "MLEKO", "4"});
        pressKey(Qt::Key_Down);
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(stored("TowaryPodstawowe.db", {"NrKol", "Symbol", "CenaReferencyjna"}),
              QStringList{"3|MLEKO|4"});
}

// The save reads the row and computes from it before it posts; the price is still in its editor.
TEST_F(BasicGoodsGridRoadsTest, AGoodRetypedInTheGridAndSavedByAltZKeepsEveryCell) {
    tz::db::Table& goods = *ModulDanych1->TableTowaryPodstawowe;
    goods.open();
    goods.append();
    // The good takes its NumerGrupy from the current Numer of the groups table, which holds the
    // group added in SetUp.
    goods.setFieldValue("NumerGrupy", ModulDanych1->TableGrupyTowarow->fieldValue("Numer"));
    goods.setFieldValue("Symbol", "SER");
    goods.setFieldValue("Nazwa", "SER ŻÓŁTY");
    goods.post();
    inGoodsWindow([&] {
        // Nazwa is not retyped, so the stored row must keep "SER ŻÓŁTY" while NrKol, Symbol and
        // the price take 7, SEREK and 3.
        typeRow(0, {"7", "SEREK", "3"});
        pressKey(Qt::Key_Z, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return goods.state() == tz::db::DataSetState::Browse; }));
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(stored("TowaryPodstawowe.db", {"NrKol", "Symbol", "Nazwa", "CenaReferencyjna"}),
              QStringList{"7|SEREK|SER ŻÓŁTY|3"});
}

} // namespace
