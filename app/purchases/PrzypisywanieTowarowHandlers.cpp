/*
 * Event handlers of the goods-assignment window. The calendar's day and the shared purchases table
 * drive the grids: every re-filter refreshes the table, and the refresh makes the data module
 * re-read this window's calendar and the review window. Grid and key events re-filter and re-sum
 * the day's lines, recolour the reference price or reorder the supplier, group and goods tables.
 * The edit fields recompute the line's net and gross values. Closing closes every shared table and
 * both register tables.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/PriceColor.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/windows/RowRemoval.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/forms/Messages.h"
#include "platform/os/DateFormat.h"
#include "platform/os/Errors.h"
#include "platform/os/NumberFormat.h"

#include <initializer_list>

using tz::db::Table;
using tz::db::Value;

namespace {

// Clears a zero on click so typing starts from an empty field. The point and comma spellings of
// zero and a bare 0 all count.
void emptyZeroText(tz::forms::Edit* edit) {
    const QString text = edit->text();
    if (text == QLatin1String("0,00") || text == QLatin1String("0.00") || text == QLatin1String("0"))
        edit->setText(QString());
}

// Pairs with emptyZeroText: a field left empty on exit shows 0,00 again.
void fillEmptyText(tz::forms::Edit* edit) {
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0,00"));
}

} // namespace

void TPrzypisywanieTowarow::showCalendarDay() {
    LabelM_c_Rok->setText(tz::os::formatDate(QStringLiteral("d mmmm, yyyy"), Calendar1->date()));
    Dzien->setText(tz::os::formatDate(QStringLiteral("dddd"), Calendar1->date()));
}

// The day is stored before the refilter and the totals. The refilter makes the filter read the
// calendar's new day, and summing earlier would add up the previous day's lines.
void TPrzypisywanieTowarow::Calendar1Change(QObject*) {
    showCalendarDay();
    DataPrzypisania = Calendar1->date();
    refilterPurchases();
    PokazCzyByloPrzypisanie();
    if (CheckBoxSumowaniePrzypisanychTowarow->isChecked())
        SumujPrzypisaneTowary();
}

void TPrzypisywanieTowarow::PoprzedniMcClick(QObject*) {
    Calendar1->previousMonth();
}

void TPrzypisywanieTowarow::NastepnyMcClick(QObject*) {
    Calendar1->nextMonth();
}

void TPrzypisywanieTowarow::refilterPurchases() {
    // Filtering is turned back on before the refresh. The refresh makes the engine ask
    // purchaseFilterRange again, which re-reads both windows.
    purchases().setFiltered(true);
    purchases().refresh();
}

void TPrzypisywanieTowarow::refilterAndSum() {
    refilterPurchases();
    if (CheckBoxSumowaniePrzypisanychTowarow->isChecked())
        SumujPrzypisaneTowary();
}

// The controls see only the relinked table: the day's lines of every supplier are asked for no
// more than whether there is one.
void TPrzypisywanieTowarow::PokazCzyByloPrzypisanie() {
    Table& table = purchases();
    tz::db::ControlsSuspended suspended(table);
    // The index is cleared before the link is dropped. The link is then restored through
    // NumerDostawcyInd, not the NrDostawcySymbolInd the data module starts with; DBGrid4TitleClick
    // brings that one back.
    table.setIndexName(QString());
    table.setMasterFields(QString());
    table.setMasterSource(nullptr);
    // The date filter stays on while the table is unlinked, so this asks whether any supplier has
    // a line on the calendar's day.
    BitBtn1InformacjaCzyByloPrzepisywanie->setVisible(!table.isEmpty());
    table.setMasterSource(ModulDanych1->DataSourceDostawcy);
    table.setIndexName(QStringLiteral("NumerDostawcyInd"));
    table.setMasterFields(QStringLiteral("Numer"));
}

void TPrzypisywanieTowarow::SumujPrzypisaneTowary() {
    Table& table = purchases();
    tz::db::ControlsSuspended suspended(table);
    double net = 0;
    double gross = 0;
    // Walks only the rows the cursor sees, that is, the current supplier's lines that pass the
    // date filter. It leaves the cursor at the end.
    for (table.first(); !table.eof(); table.next()) {
        net += table.fieldByName("WartoscNetto").asFloat();
        gross += table.fieldByName("WartoscBrutto").asFloat();
    }
    EditWartoscCalkowitaNetto->setText(tz::os::formatNumber(net, 10, 2));
    EditWartoscCalkowitaBrutto->setText(tz::os::formatNumber(gross, 10, 2));
}

// Compares the current good's net price with its reference price to colour the reference price
// field.
void TPrzypisywanieTowarow::KolorCenyReferencyjnej() {
    paintEditByPrice(*DBEditCenaReferencyjna, goods().fieldValue("CenaNetto"),
                     goods().fieldValue("CenaReferencyjna"));
}

void TPrzypisywanieTowarow::PrzeliczWartoscNetto() {
    const double quantity = tz::os::readNumber(EditIlosc->text());
    const double price = goods().fieldByName("CenaNetto").asFloat();
    // Net value is the quantity times the good's net price, with no discount. For example, 3 at
    // 2,50 gives 7,5.
    double value = tz::os::finiteResult(quantity * price);
    ZaokraglijDoGroszy(value);
    EditWartoscNetto->setText(tz::os::formatGeneral(value));
}

void TPrzypisywanieTowarow::PrzeliczWartoscBrutto() {
    const long double discount = tz::os::readNumber(EditRabatProcent->text());
    const long double price = goods().fieldByName("CenaBrutto").asFloat();
    const long double quantity = tz::os::readNumber(EditIlosc->text());
    // Gross value applies the percent discount. For example, 10 percent off a gross price of 20 at
    // quantity 3 gives 0.9 × 20 × 3 = 54.
    double value = tz::os::finiteResult(static_cast<double>((1.0L - discount * 0.01L) * price * quantity));
    ZaokraglijDoGroszy(value);
    EditWartoscBrutto->setText(tz::os::formatGeneral(value));
}

void TPrzypisywanieTowarow::saveCurrentGood() {
    Table& table = goods();
    // Edit on a group without goods would start a new, empty good.
    if (table.isEmpty())
        return;
    // Edit comes before PrzeliczCeneBrutto so that whatever it writes to the good is in the row
    // that post stores.
    table.edit();
    PrzeliczCeneBrutto();
    table.post();
}

bool TPrzypisywanieTowarow::acceptNumberText(tz::forms::Edit* edit) {
    const QString text = edit->text();
    // Empty text is refused with no message, so a cleared field triggers no recalculation.
    if (text.isEmpty())
        return false;
    try {
        tz::os::readNumber(text);
        return true;
    } catch (const tz::os::ConvertError&) {
        // Bad text is reported and then cleared, so the field never keeps a number readNumber
        // cannot read.
        tz::forms::showMessage(QStringLiteral("Błędnie napisana liczba(separator lub wartość)"));
        edit->setText(QString());
        return false;
    }
}

void TPrzypisywanieTowarow::EditIloscChange(QObject*) {
    if (!acceptNumberText(EditIlosc))
        return;
    // Both values read EditIlosc, so a quantity change recomputes both. A discount change
    // recomputes only gross.
    PrzeliczWartoscBrutto();
    PrzeliczWartoscNetto();
}

void TPrzypisywanieTowarow::EditIloscClick(QObject*) {
    emptyZeroText(EditIlosc);
}

void TPrzypisywanieTowarow::EditIloscExit(QObject*) {
    fillEmptyText(EditIlosc);
}

void TPrzypisywanieTowarow::EditRabatProcentChange(QObject*) {
    if (acceptNumberText(EditRabatProcent))
        PrzeliczWartoscBrutto();
}

void TPrzypisywanieTowarow::EditRabatProcentClick(QObject*) {
    emptyZeroText(EditRabatProcent);
}

void TPrzypisywanieTowarow::EditRabatProcentExit(QObject*) {
    fillEmptyText(EditRabatProcent);
}

// Every double-click and key event on the purchases grid refilters it and, if the option is on,
// re-sums it.
void TPrzypisywanieTowarow::DBGrid1DblClick(QObject*) {
    refilterAndSum();
}

void TPrzypisywanieTowarow::DBGrid1KeyDown(QObject*, int&, Qt::KeyboardModifiers) {
    refilterAndSum();
}

void TPrzypisywanieTowarow::DBGrid1KeyPress(QObject*, QChar&) {
    refilterAndSum();
}

void TPrzypisywanieTowarow::DBGrid1KeyUp(QObject*, int&, Qt::KeyboardModifiers) {
    refilterAndSum();
}

// Every painted cell re-reads the day's lines: this is what keeps the purchases grid and the totals
// on the day and the supplier, from the first paint after the window is shown.
void TPrzypisywanieTowarow::DBGrid1DrawColumnCell(tz::forms::DrawCellArgs&) {
    refilterAndSum();
}

// Every event of the group grid only refilters purchases. The group filter checkbox itself is not
// read here.
void TPrzypisywanieTowarow::DBGrid3DblClick(QObject* Sender) {
    CheckBoxFiltrujPoGrupieClick(Sender);
}

void TPrzypisywanieTowarow::DBGrid3KeyDown(QObject* Sender, int&, Qt::KeyboardModifiers) {
    CheckBoxFiltrujPoGrupieClick(Sender);
}

void TPrzypisywanieTowarow::DBGrid3KeyPress(QObject* Sender, QChar&) {
    CheckBoxFiltrujPoGrupieClick(Sender);
}

void TPrzypisywanieTowarow::DBGrid3KeyUp(QObject* Sender, int&, Qt::KeyboardModifiers) {
    CheckBoxFiltrujPoGrupieClick(Sender);
}

void TPrzypisywanieTowarow::DBGrid3DrawColumnCell(tz::forms::DrawCellArgs&) {
    // Passes no sender, since the handler ignores it.
    CheckBoxFiltrujPoGrupieClick(nullptr);
}

void TPrzypisywanieTowarow::CheckBoxFiltrujPoGrupieClick(QObject*) {
    refilterPurchases();
}

// Any move in the goods grid recolours the reference price for the good now current.
void TPrzypisywanieTowarow::DBGrid2DblClick(QObject*) {
    KolorCenyReferencyjnej();
}

void TPrzypisywanieTowarow::DBGrid2KeyDown(QObject*, int&, Qt::KeyboardModifiers) {
    KolorCenyReferencyjnej();
}

void TPrzypisywanieTowarow::DBGrid2KeyPress(QObject*, QChar&) {
    KolorCenyReferencyjnej();
}

void TPrzypisywanieTowarow::DBGrid2KeyUp(QObject*, int&, Qt::KeyboardModifiers) {
    KolorCenyReferencyjnej();
}

void TPrzypisywanieTowarow::DBGrid2ColExit(QObject*) {
    KolorCenyReferencyjnej();
}

void TPrzypisywanieTowarow::DBGrid2CellClick(const tz::forms::GridColumn&) {
    KolorCenyReferencyjnej();
}

void TPrzypisywanieTowarow::DBGrid2ColEnter(QObject*) {
    KolorCenyReferencyjnej();
}

void TPrzypisywanieTowarow::DBGrid2DrawColumnCell(tz::forms::DrawCellArgs& Cell) {
    // Each cell is painted by its own price comparison.
    paintByPrice(Cell);
}

void TPrzypisywanieTowarow::DBGrid4DrawColumnCell(tz::forms::DrawCellArgs& Cell) {
    paintByPrice(Cell);
}

void TPrzypisywanieTowarow::DBGrid1TitleClick(const tz::forms::GridColumn& Column) {
    if (Column.caption() != QLatin1String("Dostawca"))
        return;
    Table& suppliers = *ModulDanych1->TableDostawcy;
    // The suppliers are unlinked from any master and ordered by symbol. Master fields are cleared
    // before the index changes.
    suppliers.setMasterFields(QString());
    suppliers.setIndexName(QStringLiteral("SymbolInd"));
    suppliers.setMasterSource(nullptr);
}

void TPrzypisywanieTowarow::DBGrid3TitleClick(const tz::forms::GridColumn& Column) {
    if (Column.caption() != QLatin1String("Nazwa grupy"))
        return;
    Table& groups = *ModulDanych1->TableGrupyTowarow;
    // The index is cleared first, then set to GrupaInd, so the change takes effect even when
    // GrupaInd is already set.
    groups.setIndexName(QString());
    groups.setIndexName(QStringLiteral("GrupaInd"));
}

void TPrzypisywanieTowarow::DBGrid2TitleClick(const tz::forms::GridColumn& Column) {
    // Only the Towar column reorders the goods, through relinkGoodsToGroups.
    if (Column.caption() == QLatin1String("Towar"))
        relinkGoodsToGroups(QStringLiteral("NrGrupySymbolInd"));
}

// A click on any column title puts purchases back on the link and index the data module starts
// with.
void TPrzypisywanieTowarow::DBGrid4TitleClick(const tz::forms::GridColumn&) {
    Table& table = purchases();
    table.setMasterSource(ModulDanych1->DataSourceDostawcy);
    table.setMasterFields(QStringLiteral("Numer"));
    table.setIndexName(QStringLiteral("NrDostawcySymbolInd"));
}

void TPrzypisywanieTowarow::BitBtnSzukajDostawceClick(QObject*) {
    // PartialKey matches the typed text as a prefix of the supplier's symbol.
    ModulDanych1->TableDostawcy->locate(QStringLiteral("Symbol"), Value(EditSzukajDostawce->text()),
                                        tz::db::PartialKey);
}

void TPrzypisywanieTowarow::BitBtnSzukajGrupyTowarowClick(QObject*) {
    ModulDanych1->TableGrupyTowarow->locate(QStringLiteral("Grupa"), Value(EditSzukajGrupeTowaru->text()),
                                            tz::db::PartialKey);
}

void TPrzypisywanieTowarow::BitBtnSzukajTowarPodstawowyClick(QObject*) {
    goods().locate(QStringLiteral("Symbol"), Value(EditSzukajTowarPodstawowy->text()), tz::db::PartialKey);
}

void TPrzypisywanieTowarow::CheckBoxSumowaniePrzypisanychTowarowClick(QObject*) {
    if (CheckBoxSumowaniePrzypisanychTowarow->isChecked())
        SumujPrzypisaneTowary();
}

void TPrzypisywanieTowarow::BitBtnUsunClick(QObject*) {
    // The current purchase line is removed only after the user confirms.
    removeCurrentRowIfConfirmed(purchases(), QStringLiteral("Usunąć zaznaczoną pozycję towaru"));
}

// The good is saved before the gross value is recomputed, then the marker is refreshed to show
// whether the day has lines.
void TPrzypisywanieTowarow::OdswiezClick(QObject*) {
    saveCurrentGood();
    PrzeliczWartoscBrutto();
    PokazCzyByloPrzypisanie();
}

void TPrzypisywanieTowarow::Odswiez1Click(QObject* Sender) {
    OdswiezClick(Sender);
}

void TPrzypisywanieTowarow::BitBtn1DodajTowarPodstawowyClick(QObject*) {
    // Goods and groups are opened before the modal window shows them.
    goods().open();
    ModulDanych1->TableGrupyTowarow->open();
    TowaryPodstawowe->showModal();
}

void TPrzypisywanieTowarow::BitBtnZamknij1Click(QObject*) {
    // The eight tables closed here are the six shared ones plus the VAT-rate and unit tables of
    // the register windows. The window is closed last.
    for (Table* table : {ModulDanych1->TableDostawcy, &goods(), ModulDanych1->TableGrupyTowarow, &purchases(),
                         ModulDanych1->TableParametry, StawkiVatTalerzan->TableStawkiVat,
                         JednostkiMiarTalerzan->TableJednostkiMiar, ModulDanych1->TableWlasciciel})
        table->close();
    close();
}

void TPrzypisywanieTowarow::BitBtnZamknijClick(QObject* Sender) {
    BitBtnZamknij1Click(Sender);
}
