/*
 * Runs the basic-goods window: a goods grid on the left, a groups grid on the top right and the
 * current good's fields below it. Adding a good copies the current group's number and name and
 * today's date, and makes the VAT and unit boxes show their first items. Saving writes the VAT
 * box's text into the good, recomputes the gross price and stores the row. Clicking a goods title
 * ties the goods table to the groups source under another index through relinkGoodsToGroups. Cells
 * are coloured by net against reference price, and a renumber button rewrites NrKol in the order
 * shown.
 */
#include "app/registers/TowaryPodstawoweTalz.h"

#include "app/data/Modul_Danych1.h"
#include "app/data/TableEditing.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/PriceColor.h"
#include "app/registers/RegisterGridWindow.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/SymbolToName.h"
#include "app/registers/TitleIndex.h"
#include "app/registers/VatRate.h"
#include "app/reports/TowaryPodstawoweWgGrup_Druk.h"
#include "app/windows/RowRemoval.h"
#include "app/windows/WindowParts.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Messages.h"
#include "platform/os/Clock.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <initializer_list>

// Global instance pointer. showFirstVatAndUnit reads the boxes through it, so the window must
// exist before that is called.
TTowaryPodstawowe* TowaryPodstawowe = nullptr;

using tz::db::Table;
using tz::db::Value;
using tz::forms::NamedColor;

namespace {

// The save copies the VAT box's text into the good, so only a good being added, or none at all,
// starts from the list's first item; a stored good shows its own value.
void showFirstItemForNewGood(tz::forms::DataComboBox* box) {
    // Example: while a good is being added, the VAT box shows the first mark in its list; with an
    // empty list it shows nothing.
    if (goods().state() == tz::db::DataSetState::Insert || goods().isEmpty())
        box->setText(box->count() > 0 ? box->itemText(0) : QString());
    else
        box->showField();
}

// Shared by the column set-up and DBGrid1TitleClick, which compares titles exactly, so changing a
// title here keeps both in step.
const QString kNrKolTitle = QStringLiteral("Nr kol.");
const QString kSymbolTitle = QStringLiteral("Nazwa skrócona (symbol towaru)");

} // namespace

void showFirstVatAndUnit() {
    showFirstItemForNewGood(TowaryPodstawowe->DBComboBoxVatTyp);
    showFirstItemForNewGood(TowaryPodstawowe->DBComboBoxJednostkaMiary);
}

TTowaryPodstawowe::TTowaryPodstawowe(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("TOWARY PODSTAWOWE - WPROWADZANIE, PRZEGLĄD  I MODYFIKACJA"));
    setFont(windowFont());

    // Goods span both right-hand rows on the left, groups sit above the details, and the buttons
    // run across the bottom. The columns share the width 3:2.
    auto* layout = new QGridLayout(this);
    layout->addWidget(buildGoods(), 0, 0, 2, 1);
    layout->addWidget(buildGroups(), 0, 1);
    layout->addWidget(buildDetails(), 1, 1);
    layout->addWidget(buildButtons(), 2, 0, 1, 2);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(1, 1);

    setCancelButton(BitBtnAnuluj);
    // Anuluj is also the window's cancel button, with a Cancel modal result.
    BitBtnAnuluj->setModalResult(tz::forms::ModalResult::Cancel);

    BitBtnDodaj->onClick.bind(this, &TTowaryPodstawowe::BitBtnDodajClick);
    BitBtnZapisz->onClick.bind(this, &TTowaryPodstawowe::BitBtnZapiszClick);
    BitBtnUsun->onClick.bind(this, &TTowaryPodstawowe::BitBtnUsunClick);
    BitBtnAnuluj->onClick.bind(this, &TTowaryPodstawowe::BitBtnAnulujClick);
    BitBtnZamknij->onClick.bind(this, &TTowaryPodstawowe::BitBtnZamknijClick);
    Drukuj->onClick.bind(this, &TTowaryPodstawowe::DrukujClick);
    Przenumeruj->onClick.bind(this, &TTowaryPodstawowe::PrzenumerujClick);
    CheckBoxPrzenumeruj->onClick.bind(this, &TTowaryPodstawowe::CheckBoxPrzenumerujClick);
    BitBtnSzukajTowaruPodstawowego->onClick.bind(this,
                                                 &TTowaryPodstawowe::BitBtnSzukajTowaruPodstawowegoClick);
    BitBtnSzukajGrupy->onClick.bind(this, &TTowaryPodstawowe::BitBtnSzukajGrupyClick);
    DBEditSymbolTowaru->onExit.bind(this, &TTowaryPodstawowe::DBEditSymbolTowaruExit);
    DBGrid1->onTitleClick.bind(this, &TTowaryPodstawowe::DBGrid1TitleClick);
    DBGrid2->onTitleClick.bind(this, &TTowaryPodstawowe::DBGrid2TitleClick);
    // Each goods cell is coloured as it is drawn, through paintByPrice.
    DBGrid1->onDrawColumnCell.bind(this, &TTowaryPodstawowe::DBGrid1DrawColumnCell);
}

QWidget* TTowaryPodstawowe::buildGoods() {
    auto* panel = new QWidget(this);
    QVBoxLayout* column = stacked(panel);
    column->addLayout(searchRow(BitBtnSzukajTowaruPodstawowego, EditSzukajTowarPodstawowy,
                                QStringLiteral("Szukaj"),
                                QStringLiteral("Szukanie towaru podstawowego w tabeli poniżej"), panel));
    EditSzukajTowarPodstawowy->setToolTip(QStringLiteral("Szukanie towaru po nazwie"));

    DBGrid1 = new tz::forms::DataGrid(panel);
    DBGrid1->setDataSource(ModulDanych1->DataSourceTowaryPodstawowe);
    DBGrid1->setAlwaysShowSelection(true);
    DBGrid1->setConfirmDelete(true);
    tz::forms::GridColumn group = maroonTitledColumn(QStringLiteral("NumerGrupy"), QStringLiteral("Gr."), 40);
    // The group column shows the number copied from the group and cannot be typed into.
    group.readOnly = true;
    group.font = boldWindowFont();
    group.color = tz::forms::color(NamedColor::ButtonFace);
    DBGrid1->setColumns(
        {maroonTitledColumn(QStringLiteral("NrKol"), kNrKolTitle, 55), group,
         maroonTitledColumn(QStringLiteral("Symbol"), kSymbolTitle, 300),
         maroonTitledColumn(QStringLiteral("CenaReferencyjna"), QStringLiteral("Cena R."), 70)});
    fitColumns(DBGrid1);
    DBGrid1->setMinimumHeight(360);
    column->addWidget(DBGrid1, 1);

    // Shows the current good's group name under the grid.
    DBTextGrupa = new tz::forms::DataText(panel);
    DBTextGrupa->setDataSource(ModulDanych1->DataSourceTowaryPodstawowe);
    DBTextGrupa->setDataField(QStringLiteral("Grupa"));
    DBTextGrupa->setFont(boldWindowFont());
    setTextColor(DBTextGrupa, NamedColor::Navy);
    column->addWidget(DBTextGrupa);
    return panel;
}

QWidget* TTowaryPodstawowe::buildGroups() {
    auto* panel = new QWidget(this);
    QVBoxLayout* column = stacked(panel);
    column->addLayout(searchRow(BitBtnSzukajGrupy, EditSzukajGrupy, QStringLiteral("Szukaj"),
                                QStringLiteral("Szukanie grupy towaru w poniższej tabeli"), panel));

    DBGrid2 = new tz::forms::DataGrid(panel);
    DBGrid2->setDataSource(ModulDanych1->DataSourceGrupyTowarow);
    // The groups grid only selects the current group; Dodaj and Zapisz copy from whichever group
    // row is current.
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    QList<tz::forms::GridColumn> columns{
        {QStringLiteral("Numer"), QStringLiteral("Gr."), 40},
        {QStringLiteral("NrKol"), kNrKolTitle, 55},
        {QStringLiteral("Grupa"), QStringLiteral("Nazwa grupy towaru"), 220}};
    for (tz::forms::GridColumn& c : columns)
        c.color = tz::forms::color(NamedColor::ButtonFace);
    DBGrid2->setColumns(columns);
    fitColumns(DBGrid2);
    column->addWidget(DBGrid2, 1);
    return panel;
}

QWidget* TTowaryPodstawowe::buildDetails() {
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    tz::db::DataSource* source = ModulDanych1->DataSourceTowaryPodstawowe;

    LabelNumerTowaru = new tz::forms::Label(QStringLiteral("Nr towaru:"), panel);
    DBTextNumerTowaru = bound(new tz::forms::DataText(panel), source, "Numer");
    DBTextNumerTowaru->setFont(boldWindowFont());
    DBTextNumerTowaru->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBTextNumerTowaru->setMinimumWidth(60);
    form->addRow(LabelNumerTowaru, DBTextNumerTowaru);

    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    DBEditSymbolTowaru = bound(new tz::forms::DataEdit(panel), source, "Symbol");
    form->addRow(QStringLiteral("Nazwa skrócona(symbol towaru):"), DBEditSymbolTowaru);
    DBEditNazwaTowaru = bound(new tz::forms::DataEdit(panel), source, "Nazwa");
    DBEditNazwaTowaru->setCapitalsOnly(true);
    DBEditSymbolTowaru->setMinimumWidth(240);
    DBEditNazwaTowaru->setMinimumWidth(240);
    form->addRow(QStringLiteral("Nazwa  towaru:"), DBEditNazwaTowaru);
    DBMemoNazwaTowaru = bound(new tz::forms::DataMemo(panel), source, "Nazwa");
    DBMemoNazwaTowaru->setFixedHeight(DBMemoNazwaTowaru->fontMetrics().lineSpacing() * 3 + 10);
    form->addRow(DBMemoNazwaTowaru);
    DBEditCenaReferencyjna = bound(new tz::forms::DataEdit(panel), source, "CenaReferencyjna");
    form->addRow(QStringLiteral("Cena referencyjna:"), DBEditCenaReferencyjna);

    DBEditCenaNetto = bound(new tz::forms::DataEdit(panel), source, "CenaNetto");
    form->addRow(QStringLiteral("Cena netto:"), DBEditCenaNetto);
    DBComboBoxVatTyp = bound(new tz::forms::DataComboBox(panel), source, "VatTyp");
    // The save writes the box's text, not its index, into VatTyp.
    DBComboBoxVatTyp->addItems({"7", "3", "22", "8", "23", "0", "12", "4", "zw", "0k", "0e"});
    form->addRow(QStringLiteral("VAT:"), DBComboBoxVatTyp);
    DBComboBoxJednostkaMiary = bound(new tz::forms::DataComboBox(panel), source, "JednostkaMiary");
    DBComboBoxJednostkaMiary->addItems({"1kg",   "0,9kg",  "0,12kg", "0,125kg", "0,5kg",   "5kg",
                                        "15kg",  "0,25kg", "0,2kg",  "0,45kg",  "1l",      "0,5l",
                                        "0,45l", "0,9l",   "5l",     "szt.",    "butelka", "karton",
                                        "dm3",   "kpl.",   "m.b.",   "m2",      "m3"});
    form->addRow(QStringLiteral("Jed. miar.:"), DBComboBoxJednostkaMiary);
    DBEditCenaBrutto = bound(new tz::forms::DataEdit(panel), source, "CenaBrutto");
    DBEditCenaBrutto->setReadOnly(true);
    form->addRow(QStringLiteral("Cena brutto:"), DBEditCenaBrutto);
    DBEditIndeksTowaru = bound(new tz::forms::DataEdit(panel), source, "Indeks");
    form->addRow(QStringLiteral("Indeks towaru:"), DBEditIndeksTowaru);
    // Bound but never shown: the add and save work through the two boxes.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{DBEditCenaNetto, DBComboBoxVatTyp, DBComboBoxJednostkaMiary,
                                         DBEditCenaBrutto, DBEditIndeksTowaru})
        form->setRowVisible(hidden, false);

    CheckBoxPrzepiszSymbolNazwa = new tz::forms::CheckBox(QStringLiteral("Przepisz symbol do nazwy"), panel);
    CheckBoxPrzepiszSymbolNazwa->setToolTip(QStringLiteral(
        "Gdy pole zaznaczone to Nazwa skrócona zostaje automatycznie przepisana do Nazwy Towaru"));
    CheckBoxPrzepiszSymbolNazwa->setChecked(true);
    form->addRow(CheckBoxPrzepiszSymbolNazwa);

    auto* renumber = new QHBoxLayout;
    CheckBoxPrzenumeruj = new tz::forms::CheckBox(QStringLiteral("Przenumeruj"), panel);
    Przenumeruj = hintedButton(QStringLiteral("Przenumeruj"), QString(), panel);
    // Shown only while the Przenumeruj tick box is ticked, through CheckBoxPrzenumerujClick.
    Przenumeruj->hide();
    renumber->addWidget(CheckBoxPrzenumeruj);
    renumber->addWidget(Przenumeruj);
    renumber->addStretch();
    form->addRow(renumber);
    return panel;
}

QWidget* TTowaryPodstawowe::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    BitBtnZapisz =
        hintedButton(QStringLiteral("&Zapisz"), QStringLiteral("Zapisanie worowadzonego towaru"), panel);
    BitBtnDodaj =
        hintedButton(QStringLiteral("&Dodaj"), QStringLiteral("Dodanie  nowego towaru podstawowego"), panel);
    BitBtnUsun =
        hintedButton(QStringLiteral("&Usuń"), QStringLiteral("Usuniecie zaznaczonego towaru  "), panel);
    BitBtnAnuluj =
        hintedButton(QStringLiteral("&Anuluj"),
                     QStringLiteral("Anulowanie wprowadzonych danych(jeżeli nie są zapisane)"), panel);
    Drukuj = hintedButton(QStringLiteral("D&rukuj"),
                          QStringLiteral("Drukowanie towarów podstawowych wybranej grupy"), panel);
    BitBtnZamknij =
        hintedButton(QStringLiteral("&Wyjście"), QStringLiteral("Zamknięcie i opuszczenie formatki"), panel);
    for (tz::forms::Button* b : {BitBtnZapisz, BitBtnDodaj, BitBtnUsun, BitBtnAnuluj, Drukuj})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(BitBtnZamknij);
    return panel;
}

void TTowaryPodstawowe::BitBtnDodajClick(QObject*) {
    // A good cannot be added without a group to copy from.
    if (groups().isEmpty()) {
        tz::forms::showMessage(QStringLiteral("Brak grupy towarów"));
        return;
    }
    // Not checked against the numbers in use: after deletions it can repeat one.
    const int number = goods().isEmpty() ? 1 : goods().recordCount() + 1;
    // Example: five stored goods give number 6. The count is taken before append.
    DBEditSymbolTowaru->setFocus();
    goods().append();
    goods().setFieldValue("NumerGrupy", groups().fieldValue("Numer"));
    goods().setFieldValue("DataDodania", Value::date(tz::os::today()));
    goods().setFieldValue("Grupa", groups().fieldValue("Grupa"));
    goods().setFieldValue("NrKol", number);
    // Called after append, so the insert state makes both boxes show the first items of their
    // lists.
    showFirstVatAndUnit();
}

void TTowaryPodstawowe::BitBtnZapiszClick(QObject*) {
    // Nothing is saved unless the good has pending changes.
    if (!isEditing(goods()))
        return;
    if (goods().fieldValue("Symbol").isNull() || goods().fieldValue("Nazwa").isNull()) {
        tz::forms::showMessage(
            QStringLiteral("Wprowadzany towar musi posiadać Nazwę i Nazwę Skróconą(Symbol)"));
        // A missing symbol or name discards the pending good, whereas the restaurants save keeps
        // editing.
        goods().cancel();
        return;
    }
    // The VAT mark is taken from the box before the gross price is worked out from it.
    goods().fieldByName("VatTyp").setAsString(DBComboBoxVatTyp->text());
    // Only a good saved into an empty table gets NrKol 1 here; anywhere else a null NrKol is
    // stored as it is.
    if (goods().fieldValue("NrKol").isNull() && goods().recordCount() == 0)
        goods().setFieldValue("NrKol", 1);
    PrzeliczCeneBrutto();
    // Without groups the user chooses: Yes stores the good without a group, and No discards it.
    if (groups().isEmpty()) {
        if (tz::forms::askYesNo(QStringLiteral("BRAK GRUP TOWARÓW - Zapisujemy bez grupy"),
                                QStringLiteral("WYBIERZ")) == tz::forms::Answer::Yes)
            postAndFlush(goods());
        else
            goods().cancel();
        return;
    }
    // A good without a group takes the current group's name and number and today's date; a good
    // that already has a group keeps it.
    if (goods().fieldValue("Grupa").isNull()) {
        goods().setFieldValue("Grupa", groups().fieldValue("Grupa"));
        goods().setFieldValue("NumerGrupy", groups().fieldValue("Numer"));
        goods().setFieldValue("DataDodania", Value::date(tz::os::today()));
    }
    postAndFlush(goods());
}

void TTowaryPodstawowe::BitBtnUsunClick(QObject*) {
    removeCurrentRowIfConfirmed(goods(), QStringLiteral("Usunąć zaznaczoną pozycję towaru"));
}

void TTowaryPodstawowe::BitBtnAnulujClick(QObject*) {
    goods().cancel();
}

void TTowaryPodstawowe::BitBtnZamknijClick(QObject*) {
    // While the goods-assigning window is visible, the tables stay open; otherwise all six close.
    // The VAT-rates and units windows must exist, because their tables are reached through their
    // pointers.
    if (!PrzypisywanieTowarow->isVisible())
        for (Table* table :
             {&goods(), &groups(), ModulDanych1->TableParametry, StawkiVatTalerzan->TableStawkiVat,
              JednostkiMiarTalerzan->TableJednostkiMiar, ModulDanych1->TableWlasciciel})
            table->close();
    close();
}

void TTowaryPodstawowe::DrukujClick(QObject*) {
    // The report object must exist before this preview opens with this window as its parent.
    TowaryPodstawoweWgGrupDruk->QuickRep1->preview(this);
}

void TTowaryPodstawowe::PrzenumerujClick(QObject*) {
    Table& table = goods();
    tz::db::ControlsSuspended suspended(table);
    // Numbering by the number index moves each renumbered good within the order, so the walk
    // follows the order the grid showed when the button was pressed.
    QList<tz::db::Bookmark> shown;
    // The first pass only collects bookmarks, in the order first() to eof() yields the rows; the
    // second pass edits.
    for (table.first(); !table.eof(); table.next())
        shown.append(table.bookmark());
    int number = 0;
    for (const tz::db::Bookmark& good : shown) {
        table.gotoBookmark(good);
        table.edit();
        // Example: shown goods numbered 7, 2 and 9 become 1, 2 and 3 in that order.
        table.setFieldValue("NrKol", ++number);
        table.post();
    }
}

void TTowaryPodstawowe::CheckBoxPrzenumerujClick(QObject*) {
    Przenumeruj->setVisible(CheckBoxPrzenumeruj->isChecked());
}

void TTowaryPodstawowe::BitBtnSzukajTowaruPodstawowegoClick(QObject*) {
    goods().locate(QStringLiteral("Symbol"), Value(EditSzukajTowarPodstawowy->text()), tz::db::PartialKey);
}

void TTowaryPodstawowe::BitBtnSzukajGrupyClick(QObject*) {
    groups().locate(QStringLiteral("Grupa"), Value(EditSzukajGrupy->text()), tz::db::PartialKey);
}

void TTowaryPodstawowe::DBEditSymbolTowaruExit(QObject*) {
    copySymbolToName(*DBEditSymbolTowaru, *DBEditNazwaTowaru, CheckBoxPrzepiszSymbolNazwa->isChecked());
}

void TTowaryPodstawowe::DBGrid1TitleClick(const tz::forms::GridColumn& Column) {
    // The number and symbol titles each pick an index. Any other title, such as Gr. or Cena R.,
    // gives an empty name and leaves the link unchanged.
    const QString index = indexNameForTitle(Column, {{kNrKolTitle, QStringLiteral("NumerGrupyNrKolInd")},
                                                     {kSymbolTitle, QStringLiteral("NrGrupySymbolInd")}});
    if (!index.isEmpty())
        relinkGoodsToGroups(index);
}

void TTowaryPodstawowe::DBGrid2TitleClick(const tz::forms::GridColumn&) {}

void TTowaryPodstawowe::DBGrid1DrawColumnCell(tz::forms::DrawCellArgs& Cell) {
    paintByPrice(Cell);
}

// Clears master fields, index and master source, then sets them again with the master source last,
// so the link comes back under the new index. The master field Numer ties each good to the current
// group.
void relinkGoodsToGroups(const QString& indexName) {
    Table& table = goods();
    table.setMasterFields(QString());
    table.setIndexName(QString());
    table.setMasterSource(nullptr);
    table.setMasterFields(QStringLiteral("Numer"));
    table.setIndexName(indexName);
    table.setMasterSource(ModulDanych1->DataSourceGrupyTowarow);
}

void PrzeliczCeneBrutto() {
    Table& table = goods();
    // The rate is looked up before the null check; a null net price leaves CenaBrutto as it was.
    const double rate = vatRateOfMark(table.fieldValue("VatTyp"));
    const Value net = table.fieldValue("CenaNetto");
    if (net.isNull())
        return;
    // Example: net 10 and rate 0.08 give factor 1.08 and product 10.8.
    const double factor = 1.0 + rate;
    const double product = static_cast<double>(static_cast<long double>(net.toDouble()) * factor);
    table.setFieldValue("CenaBrutto", product);
    // Reading the value back through the field means the rounding works on what the field holds;
    // the rounded value is then written again.
    double gross = table.fieldByName("CenaBrutto").asFloat();
    ZaokraglijDoGroszy(gross);
    table.setFieldValue("CenaBrutto", gross);
}
