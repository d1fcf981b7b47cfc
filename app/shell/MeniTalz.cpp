/*
 * Builds the main window, a raised panel of six picture buttons laid left to right plus a menu
 * bar, and binds each button and menu item to a handler. Most handlers open the tables the target
 * window reads, reset that window's controls, then show it modal or modeless. The target windows
 * are reached through global pointers, so they must exist before any click. The purchases table's
 * master link and index are shared state, rewritten by the assignment and review handlers.
 * SprawdzTabeleRaportu is a separate step that looks for the side report table on the start-up
 * drive.
 */
#include "app/shell/MeniTalz.h"

#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/SideTable.h"
#include "app/purchases/TowaryTalz.h"
#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"
#include "app/registers/DostawcyTalz.h"
#include "app/registers/GrupyTowarowTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/ParametryTalz.h"
#include "app/registers/RestauracjeTalz.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/shell/ButtonPictures.h"
#include "app/shell/UzupelnijListeZTabeli.h"
#include "app/windows/WindowParts.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"
#include "platform/os/Clock.h"
#include "platform/os/DayNumber.h"
#include "platform/os/FileSearch.h"

#include <QVBoxLayout>
#include <initializer_list>

TMeni* Meni = nullptr;
// Starts at 0, and the supplier goods review handler sets it back to 0 before its window opens.
unsigned char TylkoDostawcyZZakupami = 0;

namespace {

// Six 50-pixel buttons take 300 of the panel's 369-pixel width.
constexpr int kButtonSize = 50;

// Opens each table that is closed; an open one keeps its row, index, link and filter.
void openTables(std::initializer_list<tz::db::Table*> tables) {
    for (tz::db::Table* table : tables)
        table->open();
}

// Makes the purchases table a detail of the suppliers data source on the Numer field; the
// assignment and review handlers pass different index names, so the table keeps whichever was set
// last.
void linkPurchasesToSuppliers(const QString& indexName) {
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    purchases.setMasterSource(ModulDanych1->DataSourceDostawcy);
    purchases.setMasterFields(QStringLiteral("Numer"));
    purchases.setIndexName(indexName);
}

// The unit list first, then the VAT list, each from its table as the parameters row says.
void refillUnitAndVatLists(QComboBox* units, QComboBox* vatMarks) {
    // The goods and assignment windows pass their own two combo boxes here, so both fill them the
    // same way.
    UzupelnijListeZTabeli(units, JednostkiMiarTalerzan->TableJednostkiMiar, QStringLiteral("Jednostka"),
                          QStringLiteral("CzyscJednostkiMiar"));
    UzupelnijListeZTabeli(vatMarks, StawkiVatTalerzan->TableStawkiVat, QStringLiteral("VatOznaczenie"),
                          QStringLiteral("CzyscStawkiVat"));
}

} // namespace

TMeni::TMeni(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("PROGRAM TALERZANIA wer. 2.52"));
    setFont(windowFont());
    setCentred(false);

    QVBoxLayout* layout = stacked(this);
    MainMenu1 = new QMenuBar(this);
    layout->setMenuBar(MainMenu1);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    // The fixed 72-pixel height gives each 50-pixel button an 11-pixel margin above and below,
    // from the centring further down.
    Panel1->setFixedSize(369, 72);
    layout->addWidget(Panel1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();

    SpeedButtonTowary =
        speedButton(QStringLiteral("&Tow. Podst."),
                    QStringLiteral("Wprowadzanie, przegląd i modfikacja towarów podstawowych"),
                    buttonPicture(ButtonPicture::Goods));
    SpeedButtonDostawcy = speedButton(QStringLiteral("&Dostawcy"),
                                      QStringLiteral("Wprowadzanie, edycja i modyfikacja dostawców"),
                                      buttonPicture(ButtonPicture::Suppliers));
    SpeedButtonPowiazania = speedButton(QStringLiteral("POWIĄŻ"),
                                        QStringLiteral("Przypisanie wybranych towarów do wybranego dostawcy"),
                                        buttonPicture(ButtonPicture::Assign));
    SpeedButtonTowaryDostawcy = speedButton(
        QStringLiteral("Tow. Dost."), QStringLiteral("Towary wybranego dostawcy za wybrany okres czasowy"),
        buttonPicture(ButtonPicture::SupplierGoods));
    SpeedButtonKopia =
        speedButton(QStringLiteral("Kopia"), QStringLiteral("Wykonanie kopii bezpieczeństwa danych systemu"),
                    buttonPicture(ButtonPicture::Copy));
    SpeedButtonZamknij = speedButton(QStringLiteral("&WYJŚCIE"), QStringLiteral("Koniec pracy z programem"),
                                     buttonPicture(ButtonPicture::Close));
    // Starts at the frame width so the first button sits inside the panel border; with a frame
    // width of 1 the buttons land at x 1, 51, 101 and so on.
    int left = Panel1->frameWidth();
    for (tz::forms::SpeedButton* b : {SpeedButtonTowary, SpeedButtonDostawcy, SpeedButtonPowiazania,
                                      SpeedButtonTowaryDostawcy, SpeedButtonKopia, SpeedButtonZamknij}) {
        b->move(left, (Panel1->height() - kButtonSize) / 2);
        left += kButtonSize;
    }
    // setPixelSize replaces the 7-point size, so the first four buttons get 8-pixel text, Kopia
    // keeps the window font and WYJŚCIE gets 9 pixels.
    QFont small = tz::forms::namedFont(QStringLiteral("Small Fonts"), 7);
    small.setPixelSize(8);
    for (tz::forms::SpeedButton* b :
         {SpeedButtonTowary, SpeedButtonDostawcy, SpeedButtonPowiazania, SpeedButtonTowaryDostawcy})
        b->setFont(small);
    small.setPixelSize(9);
    SpeedButtonZamknij->setFont(small);

    // The Raporty menu gets no items in this constructor.
    System1 = MainMenu1->addMenu(QStringLiteral("&System"));
    Parametry1 = menuItem(System1, QStringLiteral("&Parametry"), QString());
    Archiwizacja1 = System1->addMenu(QStringLiteral("Archiwizacja"));
    Archiwizacja1->menuAction()->setStatusTip(QStringLiteral("Wykonywanie kopii i odtwarzanie danych"));
    Kopiadanych1 = menuItem(Archiwizacja1, QStringLiteral("&Kopia danych"),
                            QStringLiteral("Wykonywanie kopii bezpieczństwa danych programu"));
    Odtwarzaniedanychzarchiwum1 = menuItem(Archiwizacja1, QStringLiteral("&Odtwarzanie danych z archiwum"),
                                           QStringLiteral("Odtworzenie danych z kopii bezpieczeństwa"));
    Usuwanietowarwzlatpoprzednich =
        menuItem(System1, QStringLiteral("&Usuwanie przypisanych towarów"),
                 QStringLiteral("Usuwanie przypisanych towarów z lat poprzednich"));
    Wyjciezprogramu1 =
        menuItem(System1, QStringLiteral("&Wyjście z programu"), QStringLiteral("Zamknięcie programu"));
    Raporty1 = MainMenu1->addMenu(QStringLiteral("&Raporty"));
    Wprowad1 = MainMenu1->addMenu(QStringLiteral("Wprowadź"));
    Grupytowarw1 =
        menuItem(Wprowad1, QStringLiteral("&Grupy towarów"), QStringLiteral("Wprowadzanie grup towarów"));
    Restauracje1 =
        menuItem(Wprowad1, QStringLiteral("&Restauracje"), QStringLiteral("Wprowadzanie restauracji"));
    Jednostkimiar1 = menuItem(Wprowad1, QStringLiteral("&Jednostki miar"),
                              QStringLiteral("Wprowadzanie nowych jednostek miar"));
    StawkiVAT1 =
        menuItem(Wprowad1, QStringLiteral("&Stawki VAT"), QStringLiteral("Wprowadzanie nowych stawek VAT"));

    // The Kopia button and the Kopia danych item both open the same copy window, and both exit
    // paths only call close().
    SpeedButtonTowary->onClick.bind(this, &TMeni::SpeedButtonTowaryClick);
    SpeedButtonDostawcy->onClick.bind(this, &TMeni::SpeedButtonDostawcyClick);
    SpeedButtonPowiazania->onClick.bind(this, &TMeni::SpeedButtonPowiazaniaClick);
    SpeedButtonTowaryDostawcy->onClick.bind(this, &TMeni::SpeedButtonTowaryDostawcyClick);
    SpeedButtonKopia->onClick.bind(this, &TMeni::SpeedButtonKopiaClick);
    SpeedButtonZamknij->onClick.bind(this, &TMeni::SpeedButtonZamknijClick);
    Parametry1->onClick.bind(this, &TMeni::Parametry1Click);
    Kopiadanych1->onClick.bind(this, &TMeni::Kopiadanych1Click);
    Odtwarzaniedanychzarchiwum1->onClick.bind(this, &TMeni::Odtwarzaniedanychzarchiwum1Click);
    Usuwanietowarwzlatpoprzednich->onClick.bind(this, &TMeni::UsuwanietowarwzlatpoprzednichClick);
    Wyjciezprogramu1->onClick.bind(this, &TMeni::Wyjciezprogramu1Click);
    Grupytowarw1->onClick.bind(this, &TMeni::Grupytowarw1Click);
    Restauracje1->onClick.bind(this, &TMeni::Restauracje1Click);
    Jednostkimiar1->onClick.bind(this, &TMeni::Jednostkimiar1Click);
    StawkiVAT1->onClick.bind(this, &TMeni::StawkiVAT1Click);

    resize(455, 174);
}

tz::forms::SpeedButton* TMeni::speedButton(const QString& caption, const QString& hint,
                                           const QIcon& picture) {
    // Created as a child of Panel1, so Panel1 must exist first and move() positions are in panel
    // coordinates.
    auto* button = new tz::forms::SpeedButton(caption, Panel1);
    button->setHint(hint);
    button->setPicture(picture);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIconSize(QSize(24, 24));
    return button;
}

tz::forms::MenuItem* TMeni::menuItem(QMenu* menu, const QString& caption, const QString& hint) {
    auto* item = new tz::forms::MenuItem(caption, menu);
    item->setHint(hint);
    menu->addAction(item);
    return item;
}

void TMeni::SpeedButtonTowaryClick(QObject*) {
    // The lists are filled from the unit and VAT tables, so these must be open first.
    openTables({ModulDanych1->TableTowaryPodstawowe, ModulDanych1->TableGrupyTowarow,
                ModulDanych1->TableParametry, StawkiVatTalerzan->TableStawkiVat,
                JednostkiMiarTalerzan->TableJednostkiMiar, ModulDanych1->TableWlasciciel});
    showFirstVatAndUnit();
    refillUnitAndVatLists(TowaryPodstawowe->DBComboBoxJednostkaMiary, TowaryPodstawowe->DBComboBoxVatTyp);
    // Each opening starts with renumbering unticked and its button hidden.
    TowaryPodstawowe->CheckBoxPrzenumeruj->setChecked(false);
    TowaryPodstawowe->Przenumeruj->hide();
    // Modeless, so the main window stays usable while the goods window is open.
    TowaryPodstawowe->showModeless();
}

void TMeni::SpeedButtonDostawcyClick(QObject*) {
    openTables({ModulDanych1->TableDostawcy, ModulDanych1->TableWlasciciel});
    ModulDanych1->TableDostawcy->refresh();
    Dostawcy->showModal();
    PokazTrybPracy();
}

void TMeni::SpeedButtonPowiazaniaClick(QObject*) {
    PrzypisywanieTowarow->showCalendarDay();
    openTables({ModulDanych1->TableDostawcy, ModulDanych1->TableTowaryPodstawowe,
                ModulDanych1->TableGrupyTowarow, ModulDanych1->TableTowary, ModulDanych1->TableParametry,
                StawkiVatTalerzan->TableStawkiVat, JednostkiMiarTalerzan->TableJednostkiMiar,
                ModulDanych1->TableWlasciciel});
    // The assignment window reads the purchases of the current supplier in this index order.
    linkPurchasesToSuppliers(QStringLiteral("NrDostawcySymbolInd"));
    refillUnitAndVatLists(PrzypisywanieTowarow->DBComboBoxJednostkaMiary,
                          PrzypisywanieTowarow->DBComboBoxVatTyp);
    PrzypisywanieTowarow->showModal();
}

void TMeni::SpeedButtonTowaryDostawcyClick(QObject*) {
    openTables({ModulDanych1->TableDostawcy, ModulDanych1->TableTowary, ModulDanych1->TableGrupyTowarow,
                ModulDanych1->TableWlasciciel});
    // -1 clears the selection so the caption text shows, and both period inputs are hidden.
    Towary->ComboBoxWybierzOkres->setItemIndex(-1);
    Towary->ComboBoxWybierzOkres->setText(QStringLiteral("Wybierz okres"));
    Towary->setPeriodInputsVisible(false, false);
    // Selected by code, the kind is not applied: the bounds of the last choice stay in force.
    Towary->ComboBoxWybierzOkres->setItemIndex(0);
    Towary->showCalendarCaptions();
    Towary->RadioGroupDlaDostawcow->setItemIndex(0);
    linkPurchasesToSuppliers(QStringLiteral("NrDostawcyDataZakupuInd"));
    Towary->DBGrid2->setEnabled(true);
    Towary->colourSupplierColumns(tz::forms::color(tz::forms::NamedColor::ButtonFace));
    Towary->LabelPodsumowanie->setText(QStringLiteral("PODSUMOWANIE DLA WYBRANEGO DOSTAWCY"));
    Towary->enableCalendar(true);
    // The three totals restart at 0 each time the review opens.
    for (tz::forms::Edit* total : {Towary->EditSumaNetto, Towary->EditSumaVat, Towary->EditSumaBrutto})
        total->setText(QStringLiteral("0"));
    Towary->GroupBoxWybierzOkres->setEnabled(true);
    Towary->ComboBoxWybierzOkres->show();
    TylkoDostawcyZZakupami = 0;
    // Parameters are opened here too, since the Par1 check reads them; when Par1 is true the
    // TworzTablice button is disabled.
    openTables({ModulDanych1->TableParametry});
    if (ModulDanych1->TableParametry->fieldByName("Par1").asBoolean())
        Towary->TworzTablice->setEnabled(false);
    Towary->showModal();
}

void TMeni::SpeedButtonKopiaClick(QObject*) {
    KopiowanieDanych->showModal();
}

void TMeni::Kopiadanych1Click(QObject*) {
    KopiowanieDanych->showModal();
}

void TMeni::Odtwarzaniedanychzarchiwum1Click(QObject*) {
    OdtwarzanieDanych->showModal();
}

void TMeni::Parametry1Click(QObject*) {
    openTables({ModulDanych1->TableWlasciciel, ModulDanych1->TableParametry});
    followActiveMark();
    Parametry->showModeless();
}

void TMeni::UsuwanietowarwzlatpoprzednichClick(QObject*) {
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    openTables({&purchases});
    // The window opens on option 2 with the year picker hidden, showing this year, the line count
    // and the year of the first line.
    TUsuwaniePrzypisanychTowarow& w = *UsuwaniePrzypisanychTowarow;
    w.RadioGroupUsunTowary->setItemIndex(2);
    w.LabelWybranyRok->hide();
    w.SpinEditWybranyRok->hide();
    w.LabelAktualnyRok->setText(QStringLiteral(" Aktualny rok ") + QString::number(tz::os::today().year()));
    w.EditIloscRekordow->setText(QString::number(purchases.recordCount()));
    // first() takes the first row in the table's current order, so the year shown comes from that
    // row and not from a search over all lines.
    purchases.first();
    // an empty date, or no line at all, reads as day 0 of the year 1899
    const double firstDay = purchases.fieldByName("DataZakupu").asFloat();
    w.EditNajstarszyRok->setText(QString::number(tz::os::dateFromDayNumber(firstDay).year()));
    w.UsuwamTowary->hide();
    w.LabelIleUsunalem->hide();
    w.showModal();
}

void TMeni::Grupytowarw1Click(QObject*) {
    openTables({ModulDanych1->TableGrupyTowarow});
    GrupyTowarow->showModal();
}

void TMeni::Restauracje1Click(QObject*) {
    // Cleared before the restaurants window opens.
    MoznaZamknacRestauracje = false;
    openTables({ModulDanych1->TableWlasciciel});
    Restauracje->showModal();
}

void TMeni::Jednostkimiar1Click(QObject*) {
    // Units and VAT open modeless, unlike the other items of the Wprowadź menu.
    openTables({JednostkiMiarTalerzan->TableJednostkiMiar});
    JednostkiMiarTalerzan->showModeless();
}

void TMeni::StawkiVAT1Click(QObject*) {
    openTables({StawkiVatTalerzan->TableStawkiVat});
    StawkiVatTalerzan->showModeless();
}

void TMeni::SpeedButtonZamknijClick(QObject*) {
    close();
}

void TMeni::Wyjciezprogramu1Click(QObject*) {
    close();
}

void SprawdzTabeleRaportu() {
    // Builds the drive root from the Towary window's drive letter, e.g. C becomes C:\, and stores
    // it in the shared SciezkaDysku.
    SciezkaDysku = QString(Towary->DyskSystemu->drive()) + QStringLiteral(":\\");
    const bool found =
        tz::os::findFirst(SciezkaDysku + kStartupDataFolder + QStringLiteral("\\TowaryRaport.db"))
            .has_value();
    // When the file exists the TworzTablice button is disabled, and the answer is recorded either
    // way.
    if (found)
        Towary->TworzTablice->setEnabled(false);
    recordSideTableExists(found);
    if (found) {
        // The table is closed before its folder and name change and is left closed.
        Towary->TableTowaryRaport->close();
        Towary->TableTowaryRaport->setDatabaseName(SciezkaDysku + kStartupDataFolder);
        Towary->TableTowaryRaport->setTableName(QStringLiteral("TowaryRaport"));
    }
}
