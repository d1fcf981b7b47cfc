/*
 * Builds and drives the suppliers window on the data module's supplier table. On the left is a
 * read-only grid with a search box; on the right is a panel of data-bound edits; below is a row of
 * buttons. Typing in the panel changes the current supplier row. Dodaj appends a row, Anuluj
 * cancels, and Zapisz checks symbol and name, numbers the row and copies the restaurant's number
 * and symbol into it before posting. Nearly every handler calls PokazTrybPracy, so the mode label
 * follows the table's state. Closing shuts both the supplier table and the restaurant table.
 */
#include "app/registers/DostawcyTalz.h"

#include "app/data/Modul_Danych1.h"
#include "app/data/TableEditing.h"
#include "app/registers/RegisterGridWindow.h"
#include "app/registers/SymbolToName.h"
#include "app/registers/TitleIndex.h"
#include "app/reports/Dostawcy_Druk.h"
#include "app/windows/RowRemoval.h"
#include "app/windows/WindowParts.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// PokazTrybPracy writes through this pointer rather than through the window it is called from, so
// it must point at the built window before any handler runs.
TDostawcy* Dostawcy = nullptr;

namespace {

// These texts are both the grid headings and the keys DBGrid1TitleClick looks up, so changing one
// changes the sorting lookup as well.
const QString kNumerTitle = QStringLiteral("Nr");
const QString kSymbolTitle = QStringLiteral("Nazwa skrócona dostawcy(symbol)");

// A restaurant field that is empty leaves the supplier's copy of it as it was.
void copyUnlessNull(const tz::db::Table& from, const QString& fromField, tz::db::Table& to,
                    const QString& toField) {
    const tz::db::Value value = from.fieldValue(fromField);
    if (!value.isNull())
        to.setFieldValue(toField, value);
}

} // namespace

TDostawcy::TDostawcy(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("DOSTAWCY FIRMY"));
    setFont(windowFont());

    QHBoxLayout* search = searchRow(Szukaj, EditSzukaj, QStringLiteral("&Szukaj"),
                                    QStringLiteral("Szukanie po nazwie dostawcy"), this);

    // The grid and every panel edit share DataSourceDostawcy, so picking a row in the grid also
    // picks the row the panel shows and edits.
    DBGrid1 = new tz::forms::DataGrid(this);
    DBGrid1->setDataSource(ModulDanych1->DataSourceDostawcy);
    // The grid cannot be edited; changes are made only through the panel edits.
    DBGrid1->setReadOnly(true);
    DBGrid1->setColor(tz::forms::color(tz::forms::NamedColor::ButtonFace));
    // The Nip column has no title and is not in the map DBGrid1TitleClick uses, so clicking its
    // heading changes no index.
    DBGrid1->setColumns({tz::forms::GridColumn(QStringLiteral("Numer"), kNumerTitle, 45),
                         tz::forms::GridColumn(QStringLiteral("Symbol"), kSymbolTitle, 210),
                         tz::forms::GridColumn(QStringLiteral("Nip"), QString(), 110)});
    fillWidth(*DBGrid1);
    DBGrid1->setMinimumWidth(390);

    auto* left = new QVBoxLayout;
    left->addLayout(search);
    left->addWidget(DBGrid1, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    // createDetails and createButtonRow create the edits and buttons that the bindings below use,
    // so they must run before those bindings.
    middle->addWidget(createDetails());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addLayout(createButtonRow());

    setCancelButton(BitBtnAnuluj);
    Szukaj->onClick.bind(this, &TDostawcy::SzukajClick);
    DBGrid1->onTitleClick.bind(this, &TDostawcy::DBGrid1TitleClick);
    DBEditSymbolDostawcy->onExit.bind(this, &TDostawcy::DBEditSymbolDostawcyExit);
    DBEditNazwaDostawcy->onChange.bind(this, &TDostawcy::DBEditNazwaDostawcyChange);
    DBEditAdresDostawcy->onChange.bind(this, &TDostawcy::DBEditAdresDostawcyChange);
    DBEditNip->onChange.bind(this, &TDostawcy::DBEditNipChange);
    DBEditRegon->onChange.bind(this, &TDostawcy::DBEditRegonChange);
    DBEditTelefon->onChange.bind(this, &TDostawcy::DBEditTelefonChange);
    DBEditFax->onChange.bind(this, &TDostawcy::DBEditFaxChange);
    DBEditEmail->onChange.bind(this, &TDostawcy::DBEditEmailChange);
    DBEditBank->onChange.bind(this, &TDostawcy::DBEditBankChange);
    DBEditKonto->onChange.bind(this, &TDostawcy::DBEditKontoChange);
    BitBtnDodaj->onClick.bind(this, &TDostawcy::BitBtnDodajClick);
    BitBtnZapisz->onClick.bind(this, &TDostawcy::BitBtnZapiszClick);
    BitBtnUsun->onClick.bind(this, &TDostawcy::BitBtnUsunClick);
    BitBtnAnuluj->onClick.bind(this, &TDostawcy::BitBtnAnulujClick);
    BitBtnPierwszy->onClick.bind(this, &TDostawcy::BitBtnPierwszyClick);
    BitBtnOstatni->onClick.bind(this, &TDostawcy::BitBtnOstatniClick);
    BitBtnDrukuj->onClick.bind(this, &TDostawcy::BitBtnDrukujClick);
    BitBtnZamknij->onClick.bind(this, &TDostawcy::BitBtnZamknijClick);

    // Sets the window's starting size in pixels.
    resize(860, 560);
}

QWidget* TDostawcy::createDetails() {
    auto* details = new tz::forms::GroupBox(this);
    details->setMinimumWidth(400);
    auto* outer = new QVBoxLayout(details);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    outer->addStretch();
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    LabelNumer = new tz::forms::Label(QStringLiteral("Dostawca Nr:"), details);
    DBTextNumerDostawcy = new tz::forms::DataText(details);
    DBTextNumerDostawcy->setDataSource(ModulDanych1->DataSourceDostawcy);
    DBTextNumerDostawcy->setDataField(QStringLiteral("Numer"));
    DBTextNumerDostawcy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBTextNumerDostawcy->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DBTextNumerDostawcy->setFixedSize(80, DBTextNumerDostawcy->sizeHint().height() + 4);
    form->addRow(LabelNumer, DBTextNumerDostawcy);

    DBEditSymbolDostawcy = supplierEdit(QStringLiteral("Symbol"));
    form->addRow(QStringLiteral("Symbol dostawcy:"), DBEditSymbolDostawcy);
    DBEditNazwaDostawcy = supplierEdit(QStringLiteral("Nazwa"));
    DBEditNazwaDostawcy->setCapitalsOnly(true);
    form->addRow(QStringLiteral("Nazwa dostawcy:"), DBEditNazwaDostawcy);
    // Shows the same Nazwa field as DBEditNazwaDostawcy over four text lines. It takes no focus,
    // so the name is typed only in the single-line edit.
    DBMemoNazwaDostawcy = new tz::forms::DataMemo(details);
    DBMemoNazwaDostawcy->setDataSource(ModulDanych1->DataSourceDostawcy);
    DBMemoNazwaDostawcy->setDataField(QStringLiteral("Nazwa"));
    DBMemoNazwaDostawcy->setFocusPolicy(Qt::NoFocus);
    DBMemoNazwaDostawcy->setFixedHeight(4 * fontMetrics().lineSpacing());
    form->addRow(QString(), DBMemoNazwaDostawcy);

    DBEditAdresDostawcy = supplierEdit(QStringLiteral("Adres"));
    form->addRow(QStringLiteral("Adres dostawcy:"), DBEditAdresDostawcy);
    DBEditNip = supplierEdit(QStringLiteral("Nip"));
    form->addRow(QStringLiteral("NIP:"), DBEditNip);
    DBEditRegon = supplierEdit(QStringLiteral("Regon"));
    form->addRow(QStringLiteral("Regon:"), DBEditRegon);
    DBEditTelefon = supplierEdit(QStringLiteral("Telefon"));
    form->addRow(QStringLiteral("Tel:"), DBEditTelefon);
    DBEditFax = supplierEdit(QStringLiteral("Fax"));
    form->addRow(QStringLiteral("Fax:"), DBEditFax);
    DBEditEmail = supplierEdit(QStringLiteral("E_mail"));
    form->addRow(QStringLiteral("E-mail:"), DBEditEmail);
    DBEditBank = supplierEdit(QStringLiteral("Bank"));
    form->addRow(QStringLiteral("Bank:"), DBEditBank);
    DBEditKonto = supplierEdit(QStringLiteral("Konto"));
    form->addRow(QStringLiteral("Konto:"), DBEditKonto);

    // Starts checked, so by default the value copySymbolToName gets is true each time the symbol
    // edit is left.
    CheckBoxPrzepiszSymbolNazwa =
        new tz::forms::CheckBox(QStringLiteral("Przepisz symbol do nazwy"), details);
    CheckBoxPrzepiszSymbolNazwa->setChecked(true);
    form->addRow(QString(), CheckBoxPrzepiszSymbolNazwa);
    // PokazTrybPracy overwrites this placeholder text with the table state.
    LabelTrybPracy = new tz::forms::Label(QStringLiteral("Tryb pracy"), details);
    LabelTrybPracy->setFont(boldWindowFont());
    form->addRow(QString(), LabelTrybPracy);
    return details;
}

QLayout* TDostawcy::createButtonRow() {
    BitBtnDodaj = hintedButton(QStringLiteral("&Dodaj"), QStringLiteral("Dodanie nowego dostawcy"), this);
    BitBtnZapisz =
        hintedButton(QStringLiteral("&Zapisz"), QStringLiteral("Zapisanie wprowadzonych zmian"), this);
    BitBtnUsun =
        hintedButton(QStringLiteral("&Usuń"), QStringLiteral("Usunięcie zaznaczonego dostawcy"), this);
    BitBtnAnuluj =
        hintedButton(QStringLiteral("&Anuluj"), QStringLiteral("Anulowanie zmian przed zapisaniem"), this);
    BitBtnPierwszy =
        hintedButton(QStringLiteral("Pierwszy"), QStringLiteral("Pierwszy dostawca w tabeli"), this);
    BitBtnOstatni =
        hintedButton(QStringLiteral("&Ostatni"), QStringLiteral("Ostatni dostawca w tabeli"), this);
    BitBtnDrukuj = hintedButton(QStringLiteral("&Drukuj"),
                                QStringLiteral("Drukowanie dostawców na ekranie(drukarce)"), this);
    BitBtnZamknij = hintedButton(QStringLiteral("&Wyjście"),
                                 QStringLiteral("Zamknięcie i opuszczenie formatki dostawców"), this);
    auto* row = new QHBoxLayout;
    for (tz::forms::Button* b : {BitBtnDodaj, BitBtnZapisz, BitBtnUsun, BitBtnAnuluj})
        row->addWidget(b);
    row->addSpacing(16);
    row->addWidget(BitBtnPierwszy);
    row->addWidget(BitBtnOstatni);
    row->addSpacing(16);
    row->addWidget(BitBtnDrukuj);
    row->addStretch();
    row->addWidget(BitBtnZamknij);
    return row;
}

// Each panel edit is bound to the supplier data source and to the field named by the caller.
tz::forms::DataEdit* TDostawcy::supplierEdit(const QString& field) {
    auto* edit = new tz::forms::DataEdit(this);
    edit->setDataSource(ModulDanych1->DataSourceDostawcy);
    edit->setDataField(field);
    return edit;
}

// Reads the live state of TableDostawcy each time, so the label shows the state at the moment of
// the call.
void PokazTrybPracy() {
    QString mode;
    switch (ModulDanych1->TableDostawcy->state()) {
    case tz::db::DataSetState::Browse:
        mode = QStringLiteral("Przeglądanie(Browse)");
        break;
    case tz::db::DataSetState::Edit:
        mode = QStringLiteral("Poprawianie(Edycja)");
        break;
    case tz::db::DataSetState::Insert:
        mode = QStringLiteral("Wstawianie(Insert)");
        break;
    // Any state other than browse, edit or insert shows question marks.
    default:
        mode = QStringLiteral("?????");
        break;
    }
    Dostawcy->LabelTrybPracy->setText(mode);
}

void TDostawcy::BitBtnDodajClick(QObject*) {
    // The symbol edit gets focus first, so the user starts typing the new row's symbol.
    DBEditSymbolDostawcy->setFocus();
    suppliers().append();
    PokazTrybPracy();
}

// Saves the row only when the table is in insert or edit mode. The row must have a non-null symbol
// and name, or the whole row is cancelled, including the other fields that were typed. The number
// is the stored-row count plus one: with 10 stored suppliers, a new row gets 11, and an edited row
// is also renumbered to 11.
void TDostawcy::BitBtnZapiszClick(QObject*) {
    tz::db::Table& table = suppliers();
    if (!isEditing(table)) {
        tz::forms::showMessage(QStringLiteral("Tablica dostawców nie jest w trybie wstawiania lub edycji"));
        PokazTrybPracy();
        return;
    }
    // Only a null value counts as missing here; the row is cancelled, not kept open for
    // correction.
    if (table.fieldValue("Symbol").isNull() || table.fieldValue("Nazwa").isNull()) {
        tz::forms::showMessage(
            QStringLiteral("Wprowadzany Dostawca musi posiadać Nazwę i Nazwę Skróconą(Symbol)"));
        table.cancel();
        PokazTrybPracy();
        return;
    }
    // The count holds the stored rows only, so a new supplier is not in it and an edited one is.
    table.setFieldValue("NrKolejnyDostawcy", table.recordCount() + 1);
    // The restaurant's number and symbol come from whatever row TableWlasciciel is on when Zapisz
    // is pressed; a null there leaves the supplier's own copy unchanged.
    const tz::db::Table& restaurant = *ModulDanych1->TableWlasciciel;
    copyUnlessNull(restaurant, QStringLiteral("NrKolejny"), table, QStringLiteral("NrKolejnyWlasciciela"));
    copyUnlessNull(restaurant, QStringLiteral("Symbol"), table, QStringLiteral("SymbolWlasciciela"));
    postAndFlush(table);
    PokazTrybPracy();
}

// The label is refreshed before and after the confirmation, so it is right whether the row is
// removed or kept.
void TDostawcy::BitBtnUsunClick(QObject*) {
    PokazTrybPracy();
    removeCurrentRowIfConfirmed(suppliers(), QStringLiteral("Usunąć zaznaczoną pozycję - Dostawcę"));
    PokazTrybPracy();
}

void TDostawcy::BitBtnAnulujClick(QObject*) {
    suppliers().cancel();
    PokazTrybPracy();
}

// The label is refreshed before the move, so it shows the state at the moment of the click.
void TDostawcy::BitBtnPierwszyClick(QObject*) {
    PokazTrybPracy();
    suppliers().first();
}

void TDostawcy::BitBtnOstatniClick(QObject*) {
    PokazTrybPracy();
    suppliers().last();
}

// Opens the preview of the report owned by the global DostawcyDruk, which must exist at this
// point.
void TDostawcy::BitBtnDrukujClick(QObject*) {
    DostawcyDruk->QuickRep1->preview();
}

// Closes the restaurant table that Zapisz reads as well as the supplier table, then closes the
// window.
void TDostawcy::BitBtnZamknijClick(QObject*) {
    ModulDanych1->TableDostawcy->close();
    ModulDanych1->TableWlasciciel->close();
    close();
}

void TDostawcy::SzukajClick(QObject*) {
    // The search box text is looked up in the Symbol field with a partial key.
    suppliers().locate(QStringLiteral("Symbol"), tz::db::Value(EditSzukaj->text()), tz::db::PartialKey);
}

void TDostawcy::DBEditSymbolDostawcyExit(QObject*) {
    // Runs each time the symbol edit loses focus; the checkbox state is passed on to
    // copySymbolToName.
    copySymbolToName(*DBEditSymbolDostawcy, *DBEditNazwaDostawcy, CheckBoxPrzepiszSymbolNazwa->isChecked());
}

void TDostawcy::DBGrid1TitleClick(const tz::forms::GridColumn& Column) {
    // Titles that are not in the map give an empty name, and the table is then left as it was.
    const QString index = indexNameForTitle(
        Column, {{kNumerTitle, QStringLiteral("NumerInd")}, {kSymbolTitle, QStringLiteral("SymbolInd")}});
    if (index.isEmpty())
        return;
    tz::db::Table& table = suppliers();
    // The master fields, index and master source are cleared in this order before the chosen index
    // is set. The table is then ordered by that index alone, with no master link.
    table.setMasterFields(QString());
    table.setIndexName(QString());
    table.setMasterSource(nullptr);
    table.setIndexName(index);
}

// This handler and the eight change handlers below it only refresh the label, so the mode shown
// follows the table while the user types.
void TDostawcy::DBEditNazwaDostawcyChange(QObject*) {
    PokazTrybPracy();
}

void TDostawcy::DBEditAdresDostawcyChange(QObject*) {
    PokazTrybPracy();
}

void TDostawcy::DBEditNipChange(QObject*) {
    PokazTrybPracy();
}

void TDostawcy::DBEditRegonChange(QObject*) {
    PokazTrybPracy();
}

void TDostawcy::DBEditTelefonChange(QObject*) {
    PokazTrybPracy();
}

void TDostawcy::DBEditFaxChange(QObject*) {
    PokazTrybPracy();
}

void TDostawcy::DBEditEmailChange(QObject*) {
    PokazTrybPracy();
}

void TDostawcy::DBEditBankChange(QObject*) {
    PokazTrybPracy();
}

void TDostawcy::DBEditKontoChange(QObject*) {
    PokazTrybPracy();
}
