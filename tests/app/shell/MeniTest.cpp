/*
 * Tests the program's main window Meni: its caption, sizes, speed buttons and menus, and what each
 * command handler opens and shows. Handlers are called directly through member pointers with Meni
 * as the sender. programTables lists eight tables in a fixed order whose positions give the Tab
 * bits, so openTables yields a mask that can be compared with a command's expected opens. Modal
 * windows are caught through whenModalShown, and the fixture's messages collector must stay empty
 * unless a test expects a box.
 */
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"
#include "app/registers/DostawcyTalz.h"
#include "app/registers/GrupyTowarowTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/ParametryTalz.h"
#include "app/registers/RestauracjeTalz.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"

#include <QMenu>

namespace {

using MeniTest = ProgramFixture;

TEST_F(MeniTest, CaptionSizeAndButtons) {
    EXPECT_EQ(Meni->windowTitle(), "PROGRAM TALERZANIA wer. 2.52");
    EXPECT_EQ(Meni->size(), QSize(455, 174));
    EXPECT_EQ(Meni->Panel1->size(), QSize(369, 72));
    const struct {
        tz::forms::SpeedButton* button;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {Meni->SpeedButtonTowary, "&Tow. Podst.", "Wprowadzanie, przegląd i modfikacja towarów podstawowych"},
        {Meni->SpeedButtonDostawcy, "&Dostawcy", "Wprowadzanie, edycja i modyfikacja dostawców"},
        {Meni->SpeedButtonPowiazania, "POWIĄŻ", "Przypisanie wybranych towarów do wybranego dostawcy"},
        {Meni->SpeedButtonTowaryDostawcy, "Tow. Dost.", "Towary wybranego dostawcy za wybrany okres czasowy"},
        {Meni->SpeedButtonKopia, "Kopia", "Wykonanie kopii bezpieczeństwa danych systemu"},
        {Meni->SpeedButtonZamknij, "&WYJŚCIE", "Koniec pracy z programem"},
    };
    // Starting below any x coordinate, each button must stand further right than the one before,
    // so the list order is the left-to-right order.
    int left = -1;
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->hint(), QString::fromUtf8(b.hint));
        EXPECT_EQ(b.button->size(), QSize(50, 50));
        EXPECT_FALSE(b.button->icon().isNull());
        EXPECT_GT(b.button->x(), left) << b.caption;
        left = b.button->x();
    }
    // The exit button's font is one pixel larger than the goods button's, while the copy button
    // keeps the window's font.
    EXPECT_EQ(Meni->SpeedButtonZamknij->font().pixelSize(), Meni->SpeedButtonTowary->font().pixelSize() + 1);
    EXPECT_EQ(Meni->SpeedButtonKopia->font(), Meni->font());
}

// Pairs each action's text with its status tip, joined by '|', so an action without a tip reads as
// "text|".
QStringList captions(const QWidget* menu) {
    QStringList list;
    for (const QAction* a : menu->actions())
        list << a->text() + u'|' + a->statusTip();
    return list;
}

TEST_F(MeniTest, MenuItemsInOrderWithTheirHints) {
    EXPECT_EQ(captions(Meni->MainMenu1), (QStringList{"&System|", "&Raporty|", "Wprowadź|"}));
    EXPECT_EQ(captions(Meni->System1),
              (QStringList{"&Parametry|", "Archiwizacja|Wykonywanie kopii i odtwarzanie danych",
                           "&Usuwanie przypisanych towarów|Usuwanie przypisanych towarów z lat "
                           "poprzednich",
                           "&Wyjście z programu|Zamknięcie programu"}));
    EXPECT_EQ(captions(Meni->Archiwizacja1),
              (QStringList{"&Kopia danych|Wykonywanie kopii bezpieczństwa danych programu",
                           "&Odtwarzanie danych z archiwum|Odtworzenie danych z kopii bezpieczeństwa"}));
    // The reports menu exists but holds no items.
    EXPECT_TRUE(Meni->Raporty1->actions().isEmpty());
    EXPECT_EQ(captions(Meni->Wprowad1), (QStringList{"&Grupy towarów|Wprowadzanie grup towarów",
                                                     "&Restauracje|Wprowadzanie restauracji",
                                                     "&Jednostki miar|Wprowadzanie nowych jednostek miar",
                                                     "&Stawki VAT|Wprowadzanie nowych stawek VAT"}));
}

// Bit i marks the table at index i of programTables, so these values and that list must stay in
// the same order.
enum Tab {
    PurchasesTable = 1,
    SuppliersTable = 2,
    BasicGoodsTable = 4,
    GroupsTable = 8,
    ParametersTable = 16,
    OwnersTable = 32,
    VatRatesTable = 64,
    UnitsTable = 128
};

QList<tz::db::Table*> programTables() {
    // Two tables belong to the VAT-rate and unit forms rather than the data module, so those forms
    // must exist before this is called.
    return {ModulDanych1->TableTowary,           ModulDanych1->TableDostawcy,
            ModulDanych1->TableTowaryPodstawowe, ModulDanych1->TableGrupyTowarow,
            ModulDanych1->TableParametry,        ModulDanych1->TableWlasciciel,
            StawkiVatTalerzan->TableStawkiVat,   JednostkiMiarTalerzan->TableJednostkiMiar};
}

int openTables() {
    int open = 0;
    const QList<tz::db::Table*> tables = programTables();
    // Sets bit i for each active table; for example, with only suppliers and owners open the
    // result is 2 | 32 = 34.
    for (int i = 0; i < tables.size(); ++i)
        if (tables[i]->active())
            open |= 1 << i;
    return open;
}

// handler is a TMeni member called with Meni as sender; window is a function so the form pointer
// is read after the handler runs; modal says whether the window is expected to come up modally;
// opens is the expected Tab mask.
struct Command {
    const char* name;
    void (TMeni::*handler)(QObject*);
    tz::forms::Form* (*window)();
    bool modal;
    int opens;
};

TEST_F(MeniTest, EachCommandOpensItsTablesAndShowsItsWindow) {
    const Command commands[] = {
        {"basic goods", &TMeni::SpeedButtonTowaryClick, []() -> tz::forms::Form* { return TowaryPodstawowe; },
         false, BasicGoodsTable | GroupsTable | ParametersTable | VatRatesTable | UnitsTable | OwnersTable},
        {"suppliers", &TMeni::SpeedButtonDostawcyClick, []() -> tz::forms::Form* { return Dostawcy; }, true,
         SuppliersTable | OwnersTable},
        {"purchase entry", &TMeni::SpeedButtonPowiazaniaClick,
         []() -> tz::forms::Form* { return PrzypisywanieTowarow; }, true,
         SuppliersTable | BasicGoodsTable | GroupsTable | PurchasesTable | ParametersTable | VatRatesTable |
             UnitsTable | OwnersTable},
        {"purchase review", &TMeni::SpeedButtonTowaryDostawcyClick,
         []() -> tz::forms::Form* { return Towary; }, true,
         SuppliersTable | PurchasesTable | GroupsTable | OwnersTable | ParametersTable},
        {"copy button", &TMeni::SpeedButtonKopiaClick, []() -> tz::forms::Form* { return KopiowanieDanych; },
         true, 0},
        {"copy item", &TMeni::Kopiadanych1Click, []() -> tz::forms::Form* { return KopiowanieDanych; }, true,
         0},
        {"restore", &TMeni::Odtwarzaniedanychzarchiwum1Click,
         []() -> tz::forms::Form* { return OdtwarzanieDanych; }, true, 0},
        {"parameters", &TMeni::Parametry1Click, []() -> tz::forms::Form* { return Parametry; }, false,
         OwnersTable | ParametersTable},
        {"purge", &TMeni::UsuwanietowarwzlatpoprzednichClick,
         []() -> tz::forms::Form* { return UsuwaniePrzypisanychTowarow; }, true, PurchasesTable},
        {"goods groups", &TMeni::Grupytowarw1Click, []() -> tz::forms::Form* { return GrupyTowarow; }, true,
         GroupsTable},
        {"restaurants", &TMeni::Restauracje1Click, []() -> tz::forms::Form* { return Restauracje; }, true,
         OwnersTable},
        {"units", &TMeni::Jednostkimiar1Click, []() -> tz::forms::Form* { return JednostkiMiarTalerzan; },
         false, UnitsTable},
        {"VAT rates", &TMeni::StawkiVAT1Click, []() -> tz::forms::Form* { return StawkiVatTalerzan; }, false,
         VatRatesTable},
    };
    // Closing every table before each command makes the mask show only the tables that command
    // opened.
    for (const Command& c : commands) {
        for (tz::db::Table* t : programTables())
            t->close();
        bool shownModal = false;
        // The hook records whether the modal window shown is the command's own window.
        if (c.modal)
            whenModalShown([&](QWidget* w) { shownModal = w == c.window(); });
        (Meni->*c.handler)(Meni);
        EXPECT_EQ(shownModal, c.modal) << c.name;
        // A modeless window stays visible after the handler returns; a modal one is no longer
        // visible.
        EXPECT_EQ(c.window()->isVisible(), !c.modal) << c.name;
        EXPECT_EQ(openTables(), c.opens) << c.name;
        // Hiding the window lets the next command that uses the same form start from a hidden
        // window.
        c.window()->hide();
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
}

TEST_F(MeniTest, ACommandLeavesAnOpenTableAsItIs) {
    tz::db::Table& suppliers = *ModulDanych1->TableDostawcy;
    suppliers.open();
    for (const char* symbol : {"A", "B", "C"}) {
        suppliers.append();
        suppliers.setFieldValue("Symbol", symbol);
        suppliers.post();
    }
    // Makes the second supplier, "B", current so the test can see that the command leaves the
    // current record in place.
    suppliers.setRecNo(2);
    // Armed before the handler because purchase entry shows its window modally.
    whenModalShown();
    Meni->SpeedButtonPowiazaniaClick(Meni);
    EXPECT_EQ(suppliers.fieldValue("Symbol"), tz::db::Value("B"));
    // After the command, the purchases table follows the supplier data source as its master and
    // uses the supplier-and-symbol index.
    EXPECT_EQ(ModulDanych1->TableTowary->masterSource(), ModulDanych1->DataSourceDostawcy);
    EXPECT_EQ(ModulDanych1->TableTowary->indexName(), "NrDostawcySymbolInd");
}

TEST_F(MeniTest, AModeslessWindowShownAgainComesToTheFront) {
    // Showing the units window twice must raise no message box.
    Meni->Jednostkimiar1Click(Meni);
    Meni->Jednostkimiar1Click(Meni);
    EXPECT_TRUE(JednostkiMiarTalerzan->isVisible());
    EXPECT_TRUE(messages.messages().isEmpty());
}

QStringList items(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

void addRows(tz::db::Table& table, const char* field, const QStringList& texts) {
    // The table is opened first, then each text is posted as its own row in the given field.
    table.open();
    for (const QString& text : texts) {
        table.append();
        table.setFieldValue(field, text);
        table.post();
    }
}

TEST_F(MeniTest, TheBasicGoodsCommandPreparesItsWindowAgainWhileItIsOpen) {
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    parameters.open();
    parameters.edit();
    parameters.setFieldValue("CzyscStawkiVat", false);
    parameters.setFieldValue("CzyscJednostkiMiar", true);
    parameters.post();
    // VAT rates are not cleared by the parameters (CzyscStawkiVat false) while units are
    // (CzyscJednostkiMiar true).
    addRows(*StawkiVatTalerzan->TableStawkiVat, "VatOznaczenie", {"5", "22"});
    addRows(*JednostkiMiarTalerzan->TableJednostkiMiar, "Jednostka", {"szt", "kg"});
    TTowaryPodstawowe& w = *TowaryPodstawowe;
    // The VAT box is expected to gain only "5" beyond the items it already had, and to keep that
    // list on both passes.
    const QStringList vatMarks = items(w.DBComboBoxVatTyp) << "5";
    // The unit box keeps showing the first item it had before the refill.
    for (const char* unitShown : {"1kg", "szt"}) {
        // Before each pass the renumber box is ticked and the Przenumeruj control shown; the
        // command must untick and hide both.
        w.CheckBoxPrzenumeruj->setChecked(true);
        ASSERT_TRUE(w.Przenumeruj->isVisibleTo(&w));
        // The second pass runs while the window is already visible, showing that the preparation
        // repeats, and the unit box then shows "szt" from the first refill.
        Meni->SpeedButtonTowaryClick(Meni);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(items(w.DBComboBoxVatTyp), vatMarks);
        EXPECT_EQ(items(w.DBComboBoxJednostkaMiary), (QStringList{"szt", "kg"}));
        EXPECT_EQ(w.DBComboBoxVatTyp->text(), "7");
        EXPECT_EQ(w.DBComboBoxJednostkaMiary->text(), unitShown);
        EXPECT_FALSE(w.CheckBoxPrzenumeruj->isChecked());
        EXPECT_FALSE(w.Przenumeruj->isVisibleTo(&w));
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    w.hide();
}

TEST_F(MeniTest, ReviewCommandDisablesTheCreateButtonOnlyWhenTheSideTableExists) {
    // The side table's presence is stored before each pass; the command must disable the create
    // button only when it exists, clear TylkoDostawcyZZakupami and switch the purchases index to
    // supplier and purchase date.
    for (const bool exists : {false, true}) {
        storeSideTableExists(exists);
        Towary->TworzTablice->setEnabled(true);
        TylkoDostawcyZZakupami = 1;
        whenModalShown();
        Meni->SpeedButtonTowaryDostawcyClick(Meni);
        EXPECT_EQ(Towary->TworzTablice->isEnabled(), !exists);
        EXPECT_EQ(TylkoDostawcyZZakupami, 0);
        EXPECT_EQ(ModulDanych1->TableTowary->indexName(), "NrDostawcyDataZakupuInd");
    }
}

TEST_F(MeniTest, AVatRateWithoutItsMarkEndsTheBasicGoodsCommandBeforeTheWindowShows) {
    tz::db::Table& rates = *StawkiVatTalerzan->TableStawkiVat;
    rates.open();
    // The rate row is posted without its VatOznaczenie mark, and the click goes through the button
    // itself rather than the handler.
    rates.append();
    rates.setFieldValue("OpisStawki", "bez oznaczenia");
    rates.post();
    Meni->SpeedButtonTowary->click();
    EXPECT_FALSE(TowaryPodstawowe->isVisible());
    // Exactly one error dialog must appear, carrying the conversion error text, and the goods
    // window must not show.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::ErrorDialog);
    EXPECT_EQ(messages.messages()[0].text, "Invalid variant type conversion");
}

TEST_F(MeniTest, ExitClosesTheMainWindow) {
    // Both the exit button and the exit menu item must hide the shown main window.
    Meni->show();
    Meni->SpeedButtonZamknijClick(Meni);
    EXPECT_FALSE(Meni->isVisible());
    Meni->show();
    Meni->Wyjciezprogramu1Click(Meni);
    EXPECT_FALSE(Meni->isVisible());
}

} // namespace
