// A save button pressed by its Alt+letter accelerator clicks without moving the focus: the text typed
// last is still in its edit when the save reads the row.
#include "app/data/Modul_Danych1.h"
#include "app/registers/DostawcyTalz.h"
#include "app/registers/ParametryTalz.h"
#include "app/registers/RestauracjeTalz.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/registers/WindowRoads.h"
#include "tests/support/UserGestures.h"

#include <QApplication>
#include <QTest>

namespace {

using SaveAcceleratorsTest = WindowRoadsTest;

// Each window's save reads the symbol and the name before it posts; the symbol is typed last and its
// edit keeps the focus.
TEST_F(SaveAcceleratorsTest, EveryWindowSavedByItsAcceleratorStoresTheTextOfTheFocusedEdit) {
    // The basic goods window only tells that no group exists when adding without one, so its case
    // needs a group.
    addGroup("Nabiał");
    // Per window: how it is shown and whether modally, how a new row starts, the two edits, the
    // table the save posts to and the data file checked afterwards.
    const struct {
        const char* name;
        QWidget* window;
        bool modal;
        std::function<void()> show;
        std::function<void()> startRow;
        tz::forms::DataEdit* nameEdit;
        tz::forms::DataEdit* symbolEdit;
        tz::db::Table* table;
        QString file;
    } cases[] = {
        {"suppliers", Dostawcy, true, [] { Meni->SpeedButtonDostawcyClick(nullptr); },
         [] { click(Dostawcy->BitBtnDodaj); }, Dostawcy->DBEditNazwaDostawcy, Dostawcy->DBEditSymbolDostawcy,
         ModulDanych1->TableDostawcy, "Dostawcy.db"},
        {"restaurants", Restauracje, true, [] { Meni->Restauracje1Click(nullptr); },
         [] { click(Restauracje->Dodaj); }, Restauracje->DBEditNazwa, Restauracje->DBEditSymbol,
         ModulDanych1->TableWlasciciel, "Wlasciciel.DB"},
        {"basic goods", TowaryPodstawowe, false, [] { Meni->SpeedButtonTowaryClick(nullptr); },
         [] { click(TowaryPodstawowe->BitBtnDodaj); }, TowaryPodstawowe->DBEditNazwaTowaru,
         TowaryPodstawowe->DBEditSymbolTowaru, ModulDanych1->TableTowaryPodstawowe, "TowaryPodstawowe.db"},
        {"owner", Parametry, false,
         [] {
             Meni->Parametry1Click(nullptr);
             Parametry->PageControl1->setCurrentWidget(Parametry->TabSheet1);
         },
         [] { click(Parametry->DBNavigator1->button(tz::forms::NavigateButton::Insert)); },
         Parametry->DBEditNazwa, Parametry->DBEditSymbol, ModulDanych1->TableWlasciciel, "Wlasciciel.DB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first eight letters of the case name, upper-cased, make the symbol: "restaurants"
        // gives "RESTAURA", "owner" gives "OWNER".
        const QString symbol = QString::fromLatin1(c.name).left(8).toUpper();
        inWindow(c.window, c.modal, c.show, [&] {
            c.startRow();
            retype(c.nameEdit, "NAZWA " + symbol);
            retype(c.symbolEdit, symbol);
            // The symbol edit must hold the focus, since the case is about text not yet taken out
            // of the focused edit.
            ASSERT_EQ(QApplication::focusWidget(), c.symbolEdit);
            pressKey(Qt::Key_Z, Qt::AltModifier);
            // The save may run from queued events after the key press, so the test waits until the
            // table is browsing again.
            EXPECT_TRUE(QTest::qWaitFor([&] { return c.table->state() == tz::db::DataSetState::Browse; }));
            EXPECT_EQ(QApplication::focusWidget(), c.symbolEdit);
        });
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
        messages.clear();
        // Stored rows read as "Symbol|Nazwa", for example "OWNER|NAZWA OWNER".
        EXPECT_TRUE(stored(c.file, {"Symbol", "Nazwa"}).contains(symbol + "|NAZWA " + symbol))
            << stored(c.file, {"Symbol", "Nazwa"}).join(", ").toStdString();
    }
}

} // namespace
