/*
 * Drives the program through its main window the way a user does. Each enter step opens a register
 * window by a menu action or button, types into it, saves and closes it. enterRegisters runs them
 * in order, and recordPurchase and reviewPurchases then pick those rows by the same constants
 * (kBakery, kGroup, kBread, kVatMark, kUnit), so they must run after it. Modal windows go through
 * runModal, which installs the whenModalShown hook before firing the command. storedRows and
 * integrityOf read the data files under dataPath directly.
 */
#include "tests/app/e2e/RoadFixture.h"

#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/registers/DostawcyTalz.h"
#include "app/registers/GrupyTowarowTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/RestauracjeTalz.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/shell/MeniTalz.h"
#include "app/shell/ProgramStart.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/UserGestures.h"

#include <QAbstractButton>
#include <QAction>

using tz::forms::NavigateButton;

// Whole days from 1899-12-30 to `day`, as a double: 1899-12-31 gives 1 and 1900-01-01 gives 2.
double storedDay(const QDate& day) {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(day));
}

void RoadFixture::SetUp() {
    ProgramFixture::SetUp();
    // The main window is shown so that its buttons and actions can be clicked.
    Meni->show();
}

void RoadFixture::endProgram() {
    click(Meni->SpeedButtonZamknij);
    EXPECT_FALSE(Meni->isVisible());
    // The program is left by the main window's own exit button and only then shut down.
    shutDownProgram();
}

void RoadFixture::restartProgram() {
    endProgram();
    // On a failed start the collected messages are printed; the ASSERT returns from this helper
    // only.
    ASSERT_TRUE(startProgram()) << messages.texts().join("\n").toStdString();
    Meni->show();
}

namespace {

// Runs `command` and `inside` while the window it shows modally is up; true when it was shown and
// closed again by then.
bool runModal(const std::function<void()>& command, const std::function<void()>& inside) {
    // Stays null if the hook never ran, which makes the result false.
    QWidget* shown = nullptr;
    // Installed before `command` runs, so it is in place when the command shows the window.
    whenModalShown([&](QWidget* window) {
        shown = window;
        activate(window);
        inside();
        // `inside` must close the window itself, through its exit button.
        EXPECT_FALSE(window->isVisible()) << "the window was not left through its exit button";
    });
    command();
    // True only when a window was shown and was no longer visible once the command returned.
    return shown && !shown->isVisible();
}

} // namespace

void RoadFixture::inModalWindow(QAbstractButton* command, const std::function<void()>& inside) {
    // Fired by a click; the failure message names the command and lists the messages collected.
    ASSERT_TRUE(runModal([&] { click(command); }, inside)) << command->text().toStdString() << "\n"
                                                           << messages.texts().join("\n").toStdString();
}

void RoadFixture::inModalWindow(QAction* command, const std::function<void()>& inside) {
    // Same as the button overload, but the command is fired by triggering the action.
    ASSERT_TRUE(runModal([&] { command->trigger(); }, inside)) << command->text().toStdString() << "\n"
                                                               << messages.texts().join("\n").toStdString();
}

void RoadFixture::enterActiveRestaurant() {
    inModalWindow(Meni->Restauracje1, [&] {
        TRestauracje& w = *Restauracje;
        click(w.Dodaj);
        retype(w.DBEditSymbol, kRestaurant);
        retype(w.DBEditNazwa, "Bar Pod Lipami");
        // The active check box is clicked once before the save.
        click(w.DBCheckBoxAktywna);
        click(w.Zapisz);
        click(w.Zamknij);
    });
}

void RoadFixture::enterVatRateAndUnit() {
    // Two grid registers handled alike: the action that opens the window, the window, its
    // navigator and grid, the cells typed left to right into row 0, and the exit button.
    const struct {
        QAction* command;
        tz::forms::Form* window;
        tz::forms::DataNavigator* navigator;
        tz::forms::DataGrid* grid;
        QStringList cells;
        QAbstractButton* exit;
    } registers[] = {
        {Meni->StawkiVAT1,
         StawkiVatTalerzan,
         StawkiVatTalerzan->DBNavigator1,
         StawkiVatTalerzan->DBGrid1,
         {kVatMark, "22"},
         StawkiVatTalerzan->BitBtn1},
        {Meni->Jednostkimiar1,
         JednostkiMiarTalerzan,
         JednostkiMiarTalerzan->DBNavigator1,
         JednostkiMiarTalerzan->DBGrid1,
         {kUnit},
         JednostkiMiarTalerzan->Zamknij},
    };
    for (const auto& r : registers) {
        r.command->trigger();
        // The window is checked visible right after trigger returns, so these windows are driven
        // without the modal hook.
        ASSERT_TRUE(r.window->isVisible()) << r.command->text().toStdString();
        activate(r.window);
        click(r.navigator->button(NavigateButton::Insert));
        for (int column = 0; column < r.cells.size(); ++column)
            typeIntoCell(r.grid, 0, column, r.cells[column]);
        click(r.navigator->button(NavigateButton::Post));
        click(r.exit);
        EXPECT_FALSE(r.window->isVisible());
    }
}

// Only the symbol and name are filled in.
void RoadFixture::enterSupplier(const QString& symbol, const QString& name) {
    inModalWindow(Meni->SpeedButtonDostawcy, [&] {
        TDostawcy& w = *Dostawcy;
        click(w.BitBtnDodaj);
        retype(w.DBEditSymbolDostawcy, symbol);
        retype(w.DBEditNazwaDostawcy, name);
        click(w.BitBtnZapisz);
        click(w.BitBtnZamknij);
    });
}

void RoadFixture::enterGroup(const QString& name) {
    inModalWindow(Meni->Grupytowarw1, [&] {
        TGrupyTowarow& w = *GrupyTowarow;
        click(w.DBNavigator1->button(NavigateButton::Insert));
        // Types into the row the grid is on after Insert; only column 1, the name, is typed.
        typeIntoCell(w.DBGrid1, w.DBGrid1->currentIndex().row(), 1, name);
        click(w.DBNavigator1->button(NavigateButton::Post));
        click(w.Zamknij);
    });
}

void RoadFixture::enterGoods(const QList<Good>& goods) {
    click(Meni->SpeedButtonTowary);
    TTowaryPodstawowe& w = *TowaryPodstawowe;
    // Visible right after the click, so this window is driven directly rather than through
    // runModal; each good is added and saved in turn, and the window is closed once at the end.
    ASSERT_TRUE(w.isVisible());
    activate(&w);
    for (const Good& good : goods) {
        click(w.BitBtnDodaj);
        retype(w.DBEditSymbolTowaru, good.symbol);
        retype(w.DBEditNazwaTowaru, good.name);
        retype(w.DBEditCenaReferencyjna, good.reference);
        click(w.BitBtnZapisz);
    }
    click(w.BitBtnZamknij);
    EXPECT_FALSE(w.isVisible());
}

// Order matters: later steps and recordPurchase pick these rows by their constants.
void RoadFixture::enterRegisters() {
    enterActiveRestaurant();
    enterVatRateAndUnit();
    enterSupplier(kWholesaler, "HURTOWNIA HURTOL");
    enterSupplier(kBakery, "PIEKARNIA ZBOŻOWA");
    enterGroup(kGroup);
    // Symbol, name and reference price, with the price typed using a comma decimal separator.
    enterGoods({{"BUŁKA", "BUŁKA KAJZERKA", "0,40"}, {kBread, "CHLEB ŻYTNI", "3,50"}});
}

void RoadFixture::recordPurchase() {
    inModalWindow(Meni->SpeedButtonPowiazania, [&] {
        TPrzypisywanieTowarow& w = *PrzypisywanieTowarow;
        clickRow(w.DBGrid1, rowShowing(w.DBGrid1, "Symbol", kBakery));
        clickRow(w.DBGrid3, rowShowing(w.DBGrid3, "Grupa", kGroup));
        clickRow(w.DBGrid2, rowShowing(w.DBGrid2, "Symbol", kBread));
        retype(w.DBEditCenaNetto, "3,33");
        pickItem(w.DBComboBoxVatTyp, kVatMark);
        pickItem(w.DBComboBoxJednostkaMiary, kUnit);
        pickDay(w.Calendar1, purchaseDay);
        retype(w.EditIlosc, kQuantity);
        click(w.BitBtnPrzypiszTowarDostawcy);
        // Snapshot of the stored lines taken right after the press and before the window closes,
        // for later comparison.
        linesOnDiskAtPress = storedRows(QStringLiteral("Towary.DB"));
        // the day's lines of the supplier and their running totals
        EXPECT_EQ(w.DBGrid4->model()->rowCount(), 1);
        EXPECT_EQ(cellText(w.DBGrid4, 0, "Symbol"), kBread);
        EXPECT_EQ(w.EditWartoscCalkowitaNetto->text(), "8,33");
        // Gross is net at the 22 rate entered earlier: 8,33 × 1,22 = 10,1626, shown as 10,16.
        EXPECT_EQ(w.EditWartoscCalkowitaBrutto->text(), "10,16");
        click(w.BitBtnZamknij);
    });
}

void RoadFixture::reviewPurchases() {
    inModalWindow(Meni->SpeedButtonTowaryDostawcy, [&] {
        TTowary& w = *Towary;
        // Checks the line count and the three sums under the grid.
        const auto expectView = [&](int lines, const QString& net, const QString& vat, const QString& gross) {
            EXPECT_EQ(w.DBGrid1->model()->rowCount(), lines);
            EXPECT_EQ(w.EditSumaNetto->text(), net);
            EXPECT_EQ(w.EditSumaVat->text(), vat);
            EXPECT_EQ(w.EditSumaBrutto->text(), gross);
        };
        pickItem(w.ComboBoxWybierzOkres, QStringLiteral("Dzień wskazany przez kalendarz"));
        pickDay(w.Calendar1, purchaseDay);
        doubleClickRow(w.DBGrid2, rowShowing(w.DBGrid2, "Symbol", kBakery));
        // VAT 1,83 is 8,33 × 0,22 = 1,8326, rounded; together with the 8,33 net it makes the 10,16
        // gross.
        expectView(1, "8,33", "1,83", "10,16");
        EXPECT_EQ(cellText(w.DBGrid1, 0, "Symbol"), kBread);
        EXPECT_EQ(cellText(w.DBGrid1, 0, "WartoscNetto"), "8,33");
        EXPECT_EQ(cellText(w.DBGrid1, 0, "WartoscBrutto"), "10,16");
        EXPECT_EQ(cellText(w.DBGrid1, 0, "JakaCenaRef"), "+");
        EXPECT_EQ(cellText(w.DBGrid1, 0, "DataZakupuString"), "10 marzec");

        pickDay(w.Calendar1, purchaseDay.addDays(1));
        // The next day holds no line, so the sums read zero.
        expectView(0, "0,00", "0,00", "0,00");

        pickItem(w.ComboBoxWybierzOkres, QStringLiteral("Bieżący Miesiąc "));
        // The current-month period takes the purchase day's line back in.
        expectView(1, "8,33", "1,83", "10,16");
        click(w.OdswierzanieTablicyDostawcow);
        click(w.BitBtnZamknij);
    });
}

QList<QVariantMap> RoadFixture::storedRows(const QString& fileName) const {
    // Reads rows from the named file under the program's data path.
    return readStoredRows(dataPath(fileName));
}

QString RoadFixture::integrityOf(const QString& fileName) const {
    // Integrity report for the named file under the same data path.
    return checkIntegrity(dataPath(fileName));
}
