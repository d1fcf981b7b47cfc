/*
 * Runs the parameters window. Its owner page works over the owner data source and its parameters
 * page over the parameters source, and the window opens on the parameters page. Each page has its
 * own save button, and each button acts only while its page is current. The owner page's unbound
 * active box is kept in step with the restaurant row's Aktywny by followActiveMark, which every
 * grid event calls. The box writes back through CheckBoxAktywnyClick and markActive, which keeps
 * the TAK/NIE text matched to the flag. The exit button closes the restaurants and parameters
 * tables before the window.
 */
#include "app/registers/ParametryTalz.h"

#include "app/data/Modul_Danych1.h"
#include "app/data/TableEditing.h"
#include "app/registers/RegisterGridWindow.h"
#include "app/registers/SymbolToName.h"
#include "app/windows/WindowParts.h"
#include "platform/forms/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// Global instance pointer. followActiveMark reaches the active box through it, so it must point at
// a built window before any grid event fires.
TParametry* Parametry = nullptr;

using tz::db::Table;
using tz::db::Value;
using tz::forms::NamedColor;

namespace {

// Sets both the flag and the TAK/NIE text shown in the grid's AktywnyString column, so the two
// never disagree. It neither edits nor posts: CheckBoxAktywnyClick calls edit() first, and
// BitBtnZapiszClick calls it only while the row is being edited.
void markActive(Table& table, bool active) {
    table.setFieldValue("Aktywny", active);
    table.setFieldValue("AktywnyString", active ? QStringLiteral("TAK") : QStringLiteral("NIE"));
}

} // namespace

// A null Aktywny and a false one both leave the box cleared, because only equality with
// Value(true) ticks it.
void followActiveMark() {
    // The restaurants window's exit may have closed the table under this window: no row is then active.
    Parametry->CheckBoxAktywny->setChecked(restaurants().active() &&
                                           restaurants().fieldValue("Aktywny") == Value(true));
}

// Both pages are built before the handlers are bound, because the bound controls are created
// inside the page builders.
TParametry::TParametry(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("PARAMETRY"));
    setFont(windowFont());

    auto* layout = new QVBoxLayout(this);
    PageControl1 = new tz::forms::PageControl(this);
    TabSheet1 = buildOwnerPage();
    TabSheet2 = buildParametersPage();
    PageControl1->addTab(TabSheet1, QStringLiteral("Właściciel"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Parametry"));
    // Opening on the parameters page means the owner save button does nothing until the user
    // switches to the owner tab.
    PageControl1->setCurrentWidget(TabSheet2);
    layout->addWidget(PageControl1, 1);
    Zamknij = hintedButton(QStringLiteral("&Wyjście"), QString(), this);
    layout->addWidget(Zamknij, 0, Qt::AlignRight);

    BitBtnZapisz->onClick.bind(this, &TParametry::BitBtnZapiszClick);
    DBEditSymbol->onExit.bind(this, &TParametry::DBEditSymbolExit);
    CheckBoxAktywny->onClick.bind(this, &TParametry::CheckBoxAktywnyClick);
    DBGrid1->onCellClick.bind(this, &TParametry::DBGrid1CellClick);
    DBGrid1->onColExit.bind(this, &TParametry::DBGrid1ColExit);
    DBGrid1->onDblClick.bind(this, &TParametry::DBGrid1DblClick);
    DBGrid1->onKeyDown.bind(this, &TParametry::DBGrid1KeyDown);
    DBGrid1->onKeyPress.bind(this, &TParametry::DBGrid1KeyPress);
    DBGrid1->onKeyUp.bind(this, &TParametry::DBGrid1KeyUp);
    Zapisz->onClick.bind(this, &TParametry::ZapiszClick);
    Zamknij->onClick.bind(this, &TParametry::BitBtn1Click);
}

// Every bound control on this page uses the owner source, so the navigator, grid and edits all
// follow one current row.
QWidget* TParametry::buildOwnerPage() {
    auto* page = new QWidget(PageControl1);
    auto* column = new QVBoxLayout(page);
    tz::db::DataSource* source = ModulDanych1->DataSourceWlasciciel;

    DBNavigator1 = new tz::forms::DataNavigator(page);
    DBNavigator1->setDataSource(source);
    // Ten hints, matched to the navigator's buttons by position.
    DBNavigator1->setHints({"pierwszy zapis", "poprzedni zapis", "następny zapis", "ostatni zapis",
                            "dodaj nowy zapis", "usuń", "edytuj", "zapisz", "anuluj", "odśwież"});
    auto* top = new QHBoxLayout;
    top->addWidget(DBNavigator1);
    top->addStretch();
    auto* number = new QFormLayout;
    DBEditNrKolejny = bound(new tz::forms::DataEdit(page), source, "NrKolejny");
    // Read-only because the sequence number is written only by BitBtnZapiszClick, from the row's
    // position.
    DBEditNrKolejny->setReadOnly(true);
    DBEditNrKolejny->setFont(boldWindowFont());
    DBEditNrKolejny->setFixedWidth(70);
    setEditBackground(DBEditNrKolejny, NamedColor::ButtonFace);
    number->addRow(QStringLiteral("Numer kolejny:"), DBEditNrKolejny);
    top->addLayout(number);
    column->addLayout(top);

    DBGrid1 = new tz::forms::DataGrid(page);
    DBGrid1->setDataSource(source);
    // The grid only browses and picks the row; typing happens in the edits below it.
    DBGrid1->setReadOnly(true);
    DBGrid1->setFont(boldWindowFont());
    DBGrid1->setColumns(
        {maroonTitledColumn(QStringLiteral("Numer"), QStringLiteral("Nr"), 40),
         maroonTitledColumn(QStringLiteral("Symbol"), QStringLiteral("Nazwa skrócona (Symbol)"), 260),
         maroonTitledColumn(QStringLiteral("AktywnyString"), QStringLiteral("Aktywny"), 70)});
    fitColumns(DBGrid1);
    DBGrid1->setMinimumHeight(120);
    column->addWidget(DBGrid1, 1);

    auto* fields = new QFormLayout;
    DBEditSymbol = bound(new tz::forms::DataEdit(page), source, "Symbol");
    fields->addRow(QStringLiteral("Nazwa skrócona:"), DBEditSymbol);
    DBEditNazwa = bound(new tz::forms::DataEdit(page), source, "Nazwa");
    fields->addRow(QStringLiteral("Nazwa:"), DBEditNazwa);
    DBEditAdres = bound(new tz::forms::DataEdit(page), source, "Adres");
    fields->addRow(QStringLiteral("Adres:"), DBEditAdres);
    DBEditTelefon = bound(new tz::forms::DataEdit(page), source, "Telefon");
    fields->addRow(QStringLiteral("Telefon:"), DBEditTelefon);
    DBEditFax = bound(new tz::forms::DataEdit(page), source, "Fax");
    fields->addRow(QStringLiteral("Fax:"), DBEditFax);
    DBEditMail = bound(new tz::forms::DataEdit(page), source, "E_mail");
    fields->addRow(QStringLiteral("E-mail:"), DBEditMail);
    DBEditBank = bound(new tz::forms::DataEdit(page), source, "Bank");
    fields->addRow(QStringLiteral("Bank:"), DBEditBank);
    DBEdit1 = bound(new tz::forms::DataEdit(page), source, "Konto");
    fields->addRow(QStringLiteral("Konto:"), DBEdit1);
    column->addLayout(fields);

    DBCheckBoxPlatnikVat = bound(
        new tz::forms::DataCheckBox(QStringLiteral("Firma jest płatnikiem VAT"), page), source, "CzyVat");
    // Not bound to a field: followActiveMark sets it from the row, and CheckBoxAktywnyClick writes
    // it back.
    CheckBoxAktywny = new tz::forms::CheckBox(QStringLiteral("Aktywny własciciel"), page);
    CheckBoxPrzepiszSymbolNazwa =
        new tz::forms::CheckBox(QStringLiteral("Przepisz Nazwę skróconą do nazwy"), page);
    setTextColor(CheckBoxPrzepiszSymbolNazwa, NamedColor::Maroon);
    // Ticked by default, so leaving the symbol edit copies the symbol into the name unless the
    // user clears this box.
    CheckBoxPrzepiszSymbolNazwa->setChecked(true);
    BitBtnZapisz = hintedButton(QStringLiteral("&Zapisz"), QString(), page);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(DBCheckBoxPlatnikVat);
    ticks->addWidget(CheckBoxAktywny);
    ticks->addWidget(CheckBoxPrzepiszSymbolNazwa);
    ticks->addStretch();
    column->addLayout(ticks);
    column->addWidget(BitBtnZapisz, 0, Qt::AlignLeft);
    return page;
}

QWidget* TParametry::buildParametersPage() {
    auto* page = new QWidget(PageControl1);
    auto* column = new QVBoxLayout(page);
    // Both switches are bound straight to the parameters row and are stored only by Zapisz.
    tz::db::DataSource* source = ModulDanych1->DataSourceParametry;
    DBCheckBoxCzyscJednostkiMiar =
        bound(new tz::forms::DataCheckBox(QStringLiteral("Czyść jednostki miar"), page), source,
              "CzyscJednostkiMiar");
    DBCheckBoxCzyscStawkiVat = bound(new tz::forms::DataCheckBox(QStringLiteral("Czyść stawki Vat-u"), page),
                                     source, "CzyscStawkiVat");
    Zapisz = hintedButton(QStringLiteral("&Zapisz"), QString(), page);
    column->addWidget(DBCheckBoxCzyscJednostkiMiar);
    column->addWidget(DBCheckBoxCzyscStawkiVat);
    column->addWidget(Zapisz, 0, Qt::AlignLeft);
    column->addStretch();
    return page;
}

void TParametry::BitBtnZapiszClick(QObject*) {
    if (PageControl1->currentWidget() != TabSheet1)
        return;
    Table& table = restaurants();
    const bool symbolEmpty = table.fieldValue("Symbol").isNull();
    const bool nameEmpty = table.fieldValue("Nazwa").isNull();
    // With both fields filled, a row that is not being edited is reported as already saved. An
    // edited or inserted row gets its number and active flag and is stored.
    if (!symbolEmpty && !nameEmpty) {
        if (!isEditing(table)) {
            tz::forms::showCaptioned(QStringLiteral("Dane Właściciela są już zapisane"),
                                     QStringLiteral("UWAGA"));
            return;
        }
        // A row being inserted has no position yet: -1.
        const int position = table.recNo();
        // Example: saving the third row writes NrKolejny 3 and marks it NIE. Saving the first row
        // writes 1 and marks it TAK. A row being inserted gets -1 and stays inactive.
        table.setFieldValue("NrKolejny", position);
        // Every row other than position 1 is marked inactive on save, even one that was active
        // before.
        markActive(table, position == 1);
        postAndFlush(table);
        return;
    }
    // Both checks run. With both fields empty the user sees two messages, and focus ends on the
    // name edit.
    if (symbolEmpty) {
        tz::forms::showCaptioned(QStringLiteral("Symbol Wlasciciela musi być wypełniona"),
                                 QStringLiteral("Błąd"));
        DBEditSymbol->setFocus();
    }
    if (nameEmpty) {
        tz::forms::showCaptioned(QStringLiteral("NAZWA Wlasciciela musi być wypełniona"),
                                 QStringLiteral("Błąd"));
        DBEditNazwa->setFocus();
    }
}

void TParametry::DBEditSymbolExit(QObject*) {
    copySymbolToName(*DBEditSymbol, *DBEditNazwa, CheckBoxPrzepiszSymbolNazwa->isChecked());
}

// Writes the box's state into the current restaurant row at once. edit() comes first because
// markActive only sets fields.
void TParametry::CheckBoxAktywnyClick(QObject*) {
    Table& table = restaurants();
    table.edit();
    markActive(table, CheckBoxAktywny->isChecked());
    table.post();
}

// This handler and the five grid handlers below all re-sync the box with the current row, so it
// follows mouse clicks and key moves.
void TParametry::DBGrid1CellClick(const tz::forms::GridColumn&) {
    followActiveMark();
}

void TParametry::DBGrid1ColExit(QObject*) {
    followActiveMark();
}

void TParametry::DBGrid1DblClick(QObject*) {
    followActiveMark();
}

void TParametry::DBGrid1KeyDown(QObject*, int&, Qt::KeyboardModifiers) {
    followActiveMark();
}

void TParametry::DBGrid1KeyPress(QObject*, QChar&) {
    followActiveMark();
}

void TParametry::DBGrid1KeyUp(QObject*, int&, Qt::KeyboardModifiers) {
    followActiveMark();
}

void TParametry::ZapiszClick(QObject*) {
    // Stores the switches only on the parameters page and only when the row has pending changes;
    // otherwise a click does nothing.
    if (PageControl1->currentWidget() != TabSheet2 || !isEditing(parameters()))
        return;
    postAndFlush(parameters());
}

void TParametry::BitBtn1Click(QObject*) {
    // Both tables are closed before the window itself.
    restaurants().close();
    parameters().close();
    close();
}
