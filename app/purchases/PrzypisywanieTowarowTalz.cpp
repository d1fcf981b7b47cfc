/*
 * Builds the purchase entry window in three side-by-side columns. The day column holds the
 * calendar, the assignment buttons and the grid of recorded purchase lines. The middle column
 * holds the supplier and goods-group lists, with the current line's values and the totals below
 * them. The goods column holds the list of basic goods and their price editors. Every grid reads a
 * data source of ModulDanych1 through readOnlyGrid. The constructor builds all columns first and
 * binds the handlers last, because bindHandlers dereferences widgets that only the build methods
 * create.
 */
#include "app/purchases/PrzypisywanieTowarowTalz.h"

#include "app/data/Modul_Danych1.h"
#include "app/windows/WindowParts.h"
#include "platform/forms/Colors.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

// Null until some code assigns a window to it; the constructor does not set it.
TPrzypisywanieTowarow* PrzypisywanieTowarow = nullptr;
// Default-constructed, so it starts as a null, invalid QDate; nothing in this file writes it.
QDate DataPrzypisania;

using tz::forms::NamedColor;

namespace {

// Shared by both exit buttons, one at the foot of the day column and one at the foot of the goods
// column; each is bound to its own handler.
const QString kExitHint = QStringLiteral("Zamknięcie i opuszczenie formatki przypisania");

// Caption style for the day labels: bold window font in navy, created as a child of the given
// widget.
tz::forms::Label* navyBold(const QString& text, QWidget* parent) {
    auto* label = new tz::forms::Label(text, parent);
    label->setFont(boldWindowFont());
    setTextColor(label, NamedColor::Navy);
    return label;
}

// Same bold font as navyBold but keeps the default text colour; used for the titles above the
// three lists.
tz::forms::Label* tableTitle(const QString& text, QWidget* parent) {
    auto* label = new tz::forms::Label(text, parent);
    label->setFont(boldWindowFont());
    return label;
}

// Every column of the window's grids lies on the button face and has a bold title.
tz::forms::GridColumn gridColumn(const QString& field, const QString& title, int width,
                                 NamedColor titleColour,
                                 Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter) {
    // The alignment argument sets only the title's alignment. The cell colour is always
    // ButtonFace, while the title colour is chosen per grid: navy for the purchase lines and
    // maroon for the three lists.
    tz::forms::GridColumn c(field, title, width);
    c.titleFont = boldWindowFont();
    c.titleColor = tz::forms::color(titleColour);
    c.titleAlignment = alignment;
    c.color = tz::forms::color(NamedColor::ButtonFace);
    return c;
}

// The source and columns are set before fitColumns, so fitting sees the final column list.
tz::forms::DataGrid* readOnlyGrid(tz::db::DataSource* source, const QList<tz::forms::GridColumn>& columns,
                                  QWidget* parent) {
    auto* grid = new tz::forms::DataGrid(parent);
    grid->setDataSource(source);
    grid->setReadOnly(true);
    grid->setColumns(columns);
    fitColumns(grid);
    return grid;
}

// For values the window computes itself, such as line values and totals, which the user is not to
// type over.
tz::forms::Edit* readOnlyEdit(QWidget* parent) {
    auto* edit = new tz::forms::Edit(parent);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// Widgets are created in layout order, left to right. bindHandlers must follow all three build
// calls, since it dereferences every control pointer they assign, the hidden EditRabatProcent and
// CheckBoxFiltrujPoGrupie included.
TPrzypisywanieTowarow::TPrzypisywanieTowarow(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("PRZYPISYWANIE TOWARÓW DOSTAWCOM"));
    setFont(windowFont());

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildDayColumn());
    layout->addWidget(buildListsColumn());
    layout->addWidget(buildGoodsColumn());
    bindHandlers();
    setMinimumSize(867, 658);
}

QWidget* TPrzypisywanieTowarow::buildDayColumn() {
    auto* panel = new QWidget(this);
    QVBoxLayout* column = stacked(panel);

    // The calendar's date is the day a new purchase line gets: the purchase handler copies
    // Calendar1->date() into DataPrzypisania before it appends the line.
    Calendar1 = new tz::forms::MonthCalendar(panel);
    Calendar1->setFixedSize(260, 170);
    column->addWidget(Calendar1);

    auto* months = new QHBoxLayout;
    // The month buttons carry no text, only a standard arrow icon, so the hint is their only
    // description.
    PoprzedniMc = hintedButton(QString(), QStringLiteral("Poprzedni miesiąc"), panel);
    PoprzedniMc->setPicture(style()->standardIcon(QStyle::SP_ArrowLeft));
    NastepnyMc = hintedButton(QString(), QStringLiteral("Następny miesiąc"), panel);
    NastepnyMc->setPicture(style()->standardIcon(QStyle::SP_ArrowRight));
    months->addWidget(PoprzedniMc);
    months->addStretch();
    months->addWidget(NastepnyMc);
    column->addLayout(months);

    LabelM_c_Rok = navyBold(QStringLiteral("dzień, m-c, rok"), panel);
    Dzien = navyBold(QStringLiteral("Dzień słownie"), panel);
    column->addWidget(LabelM_c_Rok);
    column->addWidget(Dzien);

    // bindHandlers binds no handler to this button, and NoFocus keeps it out of keyboard focus, so
    // it serves as a bold blue display.
    BitBtn1InformacjaCzyByloPrzepisywanie =
        new tz::forms::Button(QStringLiteral("BYŁO PRZYPISYWANIE"), panel);
    BitBtn1InformacjaCzyByloPrzepisywanie->setFont(boldWindowFont());
    setTextColor(BitBtn1InformacjaCzyByloPrzepisywanie, NamedColor::Blue);
    BitBtn1InformacjaCzyByloPrzepisywanie->setMinimumHeight(40);
    BitBtn1InformacjaCzyByloPrzepisywanie->setFocusPolicy(Qt::NoFocus);
    column->addWidget(BitBtn1InformacjaCzyByloPrzepisywanie);

    Odswiez1 = hintedButton(QStringLiteral("Odśwież"), QStringLiteral("Odświeżenie informacji"), panel);
    column->addWidget(Odswiez1);
    CheckBoxSumowaniePrzypisanychTowarow =
        new tz::forms::CheckBox(QStringLiteral("Sumowanie przypisanych towarów"), panel);
    CheckBoxSumowaniePrzypisanychTowarow->setToolTip(
        QStringLiteral("Gdy zaznaczone to sumowanie wartości netto i brutto przypisanych towarów"));
    // Ticked at start, so after each stored line the purchase handler calls SumujPrzypisaneTowary
    // at once; unticking skips that call.
    CheckBoxSumowaniePrzypisanychTowarow->setChecked(true);
    column->addWidget(CheckBoxSumowaniePrzypisanychTowarow);

    BitBtnPrzypiszTowarDostawcy = hintedButton(
        QStringLiteral("&Przypisz towar"),
        QStringLiteral("Przypisanie wybranego towaru zaznaczonemu dostawcy z data podaną przez kalendarz"),
        panel);
    BitBtnPrzypiszTowarDostawcy->setFont(boldWindowFont());
    BitBtnUsun =
        hintedButton(QStringLiteral("&Usuń"), QStringLiteral("Usunięcie przypisanego towaru"), panel);
    BitBtnZamknij1 = hintedButton(QStringLiteral("&Wyjście"), kExitHint, panel);
    column->addWidget(BitBtnPrzypiszTowarDostawcy);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnUsun);
    buttons->addWidget(BitBtnZamknij1);
    column->addLayout(buttons);

    // The day column's grid lists purchase lines from DataSourceTowary. NumerPodstawowy and Symbol
    // are the fields the purchase handler fills from the basic good's Numer and Symbol.
    DBGrid4 = readOnlyGrid(
        ModulDanych1->DataSourceTowary,
        {gridColumn(QStringLiteral("NumerPodstawowy"), QStringLiteral("Nr"), 25, NamedColor::Navy,
                    Qt::AlignLeft | Qt::AlignVCenter),
         gridColumn(QStringLiteral("Symbol"), QStringLiteral("Przypisany towar"), 190, NamedColor::Navy)},
        panel);
    // Stretch factor 1 gives this grid the column's spare height, while the controls above keep
    // their size.
    column->addWidget(DBGrid4, 1);
    return panel;
}

QWidget* TPrzypisywanieTowarow::buildListsColumn() {
    auto* panel = new QWidget(this);
    QVBoxLayout* column = stacked(panel);

    // The search button and edit members are handed to searchRow and get no other assignment in
    // this file. bindHandlers later uses the button, so this call has to run first.
    column->addLayout(searchRow(BitBtnSzukajDostawce, EditSzukajDostawce, QStringLiteral("Szukaj Dostawcę"),
                                QStringLiteral("Szukanie dostawcy po nazwie (po części nazwy)"), panel));
    column->addWidget(tableTitle(QStringLiteral("Tabela Dostawców"), panel));
    DBGrid1 = readOnlyGrid(
        ModulDanych1->DataSourceDostawcy,
        {gridColumn(QStringLiteral("Symbol"), QStringLiteral("Dostawca"), 152, NamedColor::Maroon)}, panel);
    column->addWidget(DBGrid1, 1);

    column->addLayout(searchRow(BitBtnSzukajGrupyTowarow, EditSzukajGrupeTowaru,
                                QStringLiteral("Szukaj grupy"),
                                QStringLiteral("Szukanie grupy towaru po nazwie (po części nazwy)"), panel));
    column->addWidget(tableTitle(QStringLiteral("Tabela Grup Towarów"), panel));
    DBGrid3 = readOnlyGrid(
        ModulDanych1->DataSourceGrupyTowarow,
        {gridColumn(QStringLiteral("Grupa"), QStringLiteral("Nazwa grupy"), 146, NamedColor::Maroon)}, panel);
    // The supplier and group grids each take one stretch share, so they split the spare height
    // equally; the purchase line box added next gets none.
    column->addWidget(DBGrid3, 1);
    column->addWidget(buildPurchaseLine());
    return panel;
}

// The box shows fields of the current record of DataSourceTowary, the same source as DBGrid4,
// together with the two totals.
QWidget* TPrzypisywanieTowarow::buildPurchaseLine() {
    GroupBoxDanePrzypisanegoTowaru =
        new tz::forms::GroupBox(QStringLiteral("Dane przypisanego towaru"), this);
    auto* grid = new QGridLayout(GroupBoxDanePrzypisanegoTowaru);
    tz::db::DataSource* source = ModulDanych1->DataSourceTowary;
    QWidget* box = GroupBoxDanePrzypisanegoTowaru;
    // Each call appends one row after the rows already in the grid, so rows appear in call order.
    // The caption goes in column 0, the value in column 1, and a unit label in column 2 only when
    // the unit text is not empty.
    auto addRow = [&](const QString& caption, QWidget* value, const QString& unit) {
        const int row = grid->rowCount();
        grid->addWidget(new tz::forms::Label(caption, box), row, 0);
        grid->addWidget(value, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(new tz::forms::Label(unit, box), row, 2);
    };
    DBTextIlosc = bound(new tz::forms::DataText(box), source, "Ilosc");
    DBTextJednostkaMiary = bound(new tz::forms::DataText(box), source, "JednostkaMiary");
    DBTextWartoscNetto = bound(new tz::forms::DataText(box), source, "WartoscNetto");
    DBTextWartoscBrutto = bound(new tz::forms::DataText(box), source, "WartoscBrutto");
    // Only the two money values get the 0.00 display format; quantity and unit keep their raw text
    // but share the right alignment.
    for (tz::forms::DataText* value : {DBTextWartoscNetto, DBTextWartoscBrutto}) {
        value->setDisplayFormat(QStringLiteral("0.00"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (tz::forms::DataText* value : {DBTextIlosc, DBTextJednostkaMiary})
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addRow(QStringLiteral("Ilość przypisanego towaru:"), DBTextIlosc, QString());
    addRow(QStringLiteral("Jed.miary:"), DBTextJednostkaMiary, QString());
    addRow(QStringLiteral("Wartość netto przypisanego towaru:"), DBTextWartoscNetto, QStringLiteral("zł"));
    addRow(QStringLiteral("Wartość brutto przypisanego towaru:"), DBTextWartoscBrutto, QStringLiteral("zł"));

    // The totals are read-only edits bound to no field, so they show only what code writes into
    // them.
    EditWartoscCalkowitaNetto = readOnlyEdit(box);
    EditWartoscCalkowitaBrutto = readOnlyEdit(box);
    for (tz::forms::Edit* total : {EditWartoscCalkowitaNetto, EditWartoscCalkowitaBrutto}) {
        total->setFont(boldWindowFont());
        setTextColor(total, NamedColor::Navy);
        total->setAlignment(Qt::AlignRight);
        total->setMinimumWidth(90);
    }
    addRow(QStringLiteral("Wartość całkowita netto:"), EditWartoscCalkowitaNetto, QStringLiteral("zł"));
    addRow(QStringLiteral("Wartość całkowita brutto:"), EditWartoscCalkowitaBrutto, QStringLiteral("zł"));
    // Only the value column stretches, so the captions and the zł labels keep their width.
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* TPrzypisywanieTowarow::buildGoodsColumn() {
    auto* panel = new QWidget(this);
    QVBoxLayout* column = stacked(panel);

    column->addLayout(searchRow(BitBtnSzukajTowarPodstawowy, EditSzukajTowarPodstawowy,
                                QStringLiteral("Szukaj Towaru"),
                                QStringLiteral("Szukanie towaru po nazwie (po części nazwy)"), panel));
    column->addWidget(tableTitle(QStringLiteral("Tabela Towarów Podstawowych"), panel));
    // DBGrid2 lists DataSourceTowaryPodstawowe, the same source the goods panel's DataEdit and
    // DataComboBox controls are bound to.
    DBGrid2 = readOnlyGrid(
        ModulDanych1->DataSourceTowaryPodstawowe,
        {gridColumn(QStringLiteral("Symbol"), QStringLiteral("Towar"), 180, NamedColor::Maroon)}, panel);
    column->addWidget(DBGrid2, 1);
    // The panel is added without stretch, so the goods list above takes the column's spare height.
    column->addWidget(buildGoodsPanel());

    BitBtn1DodajTowarPodstawowy = hintedButton(
        QStringLiteral("&Dodaj towar"),
        QStringLiteral("Dodanie towaru, dla danej grupy, do  tabeli towarów podstawowych gdy go brakuje"),
        panel);
    BitBtnZamknij = hintedButton(QStringLiteral("&Wyjście"), kExitHint, panel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1DodajTowarPodstawowy);
    buttons->addWidget(BitBtnZamknij);
    column->addLayout(buttons);
    return panel;
}

QWidget* TPrzypisywanieTowarow::buildGoodsPanel() {
    // The panel mixes two kinds of editor. Some are bound to fields of the current basic good in
    // DataSourceTowaryPodstawowe; the rest are plain edits for the purchase quantity and the
    // computed values, which are tied to no table.
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(panel);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    tz::db::DataSource* source = ModulDanych1->DataSourceTowaryPodstawowe;

    CheckBoxBylaFaktura = new tz::forms::CheckBox(QStringLiteral("Czy Faktura"), panel);
    CheckBoxBylaFaktura->setFont(boldWindowFont());
    form->addRow(CheckBoxBylaFaktura);
    DBEditCenaReferencyjna = bound(new tz::forms::DataEdit(panel), source, "CenaReferencyjna");
    form->addRow(QStringLiteral("Cena referencyjna:"), DBEditCenaReferencyjna);
    // Plain text starting at 0. The purchase handler refuses an empty text before anything is
    // appended and a zero quantity after, and it resets this edit to 0 after each stored line.
    EditIlosc = new tz::forms::Edit(panel);
    EditIlosc->setText(QStringLiteral("0"));
    form->addRow(QStringLiteral("Ilość:"), EditIlosc);
    DBComboBoxJednostkaMiary = bound(new tz::forms::DataComboBox(panel), source, "JednostkaMiary");
    // Typing is allowed, so the field is not limited to the listed units; note that the items use
    // a comma as decimal separator.
    DBComboBoxJednostkaMiary->setTypingAllowed(true);
    DBComboBoxJednostkaMiary->addItems({"1kg", "5kg", "15kg", "0,25kg", "0,2kg", "0,45kg", "1l", "0,5l",
                                        "0,45l", "0,9l", "5l", "szt.", "butelka", "karton", "dm3", "kpl.",
                                        "m.b.", "m2", "m3"});
    form->addRow(QStringLiteral("Jed. miary:"), DBComboBoxJednostkaMiary);
    DBEditCenaNetto = bound(new tz::forms::DataEdit(panel), source, "CenaNetto");
    form->addRow(QStringLiteral("Cena netto:"), DBEditCenaNetto);
    EditWartoscNetto = readOnlyEdit(panel);
    form->addRow(QStringLiteral("Wart. Netto:"), EditWartoscNetto);
    // The items are marks kept in VatTyp. The purchase code turns the good's mark into the line's
    // Vat field through vatRateOfMark, and it refuses a good whose mark is null.
    DBComboBoxVatTyp = bound(new tz::forms::DataComboBox(panel), source, "VatTyp");
    DBComboBoxVatTyp->addItems({"7", "3", "22", "0", "4"});
    form->addRow(QStringLiteral("Vat:"), DBComboBoxVatTyp);
    DBEditCenaBrutto = bound(new tz::forms::DataEdit(panel), source, "CenaBrutto");
    form->addRow(QStringLiteral("Cena brutto:"), DBEditCenaBrutto);
    EditWartoscBrutto = readOnlyEdit(panel);
    form->addRow(QStringLiteral("Wartość brutto:"), EditWartoscBrutto);
    Odswiez = hintedButton(QStringLiteral("&Odśwież"),
                           QStringLiteral("Odświeżenie informacji na aktualnej formatce"), panel);
    form->addRow(Odswiez);

    // Never shown: the discount stays "0" and the group box unticked.
    EditRabatProcent = new tz::forms::Edit(panel);
    // Although hidden, this text is read into every new line's UpustProc by the purchase handler.
    EditRabatProcent->setText(QStringLiteral("0"));
    LabelRabatProcent = new tz::forms::Label(QStringLiteral("Rabat:"), panel);
    LabelRabatProcent->setBuddy(EditRabatProcent);
    LabelRabatProcent->hide();
    EditRabatProcent->hide();
    PanelFiltrujPoGrupie = new QWidget(panel);
    PanelFiltrujPoGrupie->hide();
    // The check box sits in a hidden panel, yet bindHandlers still binds its click handler, so it
    // must be created here.
    CheckBoxFiltrujPoGrupie =
        new tz::forms::CheckBox(QStringLiteral("Filtruj po grupie tow."), PanelFiltrujPoGrupie);
    CheckBoxFiltrujPoGrupie->setToolTip(
        QStringLiteral("Po zaznaczeniu pokazuje przepisane towary tylko z wybranej grupy"));
    return panel;
}

// Each handler is a member of this window bound to one control event. DBGrid4 gets only drawing
// and title handlers. BitBtn1InformacjaCzyByloPrzepisywanie, the search edits, CheckBoxBylaFaktura
// and the goods panel's bound editors get none.
void TPrzypisywanieTowarow::bindHandlers() {
    using T = TPrzypisywanieTowarow;
    Calendar1->onChange.bind(this, &T::Calendar1Change);
    PoprzedniMc->onClick.bind(this, &T::PoprzedniMcClick);
    NastepnyMc->onClick.bind(this, &T::NastepnyMcClick);

    DBGrid1->onDblClick.bind(this, &T::DBGrid1DblClick);
    DBGrid1->onKeyDown.bind(this, &T::DBGrid1KeyDown);
    DBGrid1->onKeyPress.bind(this, &T::DBGrid1KeyPress);
    DBGrid1->onKeyUp.bind(this, &T::DBGrid1KeyUp);
    DBGrid1->onDrawColumnCell.bind(this, &T::DBGrid1DrawColumnCell);
    DBGrid1->onTitleClick.bind(this, &T::DBGrid1TitleClick);

    DBGrid3->onDblClick.bind(this, &T::DBGrid3DblClick);
    DBGrid3->onKeyDown.bind(this, &T::DBGrid3KeyDown);
    DBGrid3->onKeyPress.bind(this, &T::DBGrid3KeyPress);
    DBGrid3->onKeyUp.bind(this, &T::DBGrid3KeyUp);
    DBGrid3->onDrawColumnCell.bind(this, &T::DBGrid3DrawColumnCell);
    DBGrid3->onTitleClick.bind(this, &T::DBGrid3TitleClick);
    CheckBoxFiltrujPoGrupie->onClick.bind(this, &T::CheckBoxFiltrujPoGrupieClick);

    DBGrid2->onDblClick.bind(this, &T::DBGrid2DblClick);
    DBGrid2->onKeyDown.bind(this, &T::DBGrid2KeyDown);
    DBGrid2->onKeyPress.bind(this, &T::DBGrid2KeyPress);
    DBGrid2->onKeyUp.bind(this, &T::DBGrid2KeyUp);
    // Of the four grids, only DBGrid2 also reports column entry, column exit and cell clicks.
    DBGrid2->onColExit.bind(this, &T::DBGrid2ColExit);
    DBGrid2->onCellClick.bind(this, &T::DBGrid2CellClick);
    DBGrid2->onColEnter.bind(this, &T::DBGrid2ColEnter);
    DBGrid2->onDrawColumnCell.bind(this, &T::DBGrid2DrawColumnCell);
    DBGrid2->onTitleClick.bind(this, &T::DBGrid2TitleClick);

    DBGrid4->onDrawColumnCell.bind(this, &T::DBGrid4DrawColumnCell);
    DBGrid4->onTitleClick.bind(this, &T::DBGrid4TitleClick);

    BitBtnSzukajDostawce->onClick.bind(this, &T::BitBtnSzukajDostawceClick);
    BitBtnSzukajGrupyTowarow->onClick.bind(this, &T::BitBtnSzukajGrupyTowarowClick);
    BitBtnSzukajTowarPodstawowy->onClick.bind(this, &T::BitBtnSzukajTowarPodstawowyClick);

    // The quantity edit and the hidden discount edit react to the same three events: change, click
    // and leaving the field.
    EditIlosc->onChange.bind(this, &T::EditIloscChange);
    EditIlosc->onClick.bind(this, &T::EditIloscClick);
    EditIlosc->onExit.bind(this, &T::EditIloscExit);
    EditRabatProcent->onChange.bind(this, &T::EditRabatProcentChange);
    EditRabatProcent->onClick.bind(this, &T::EditRabatProcentClick);
    EditRabatProcent->onExit.bind(this, &T::EditRabatProcentExit);

    // The summing box has its own click handler; in addition, the purchase handler reads its state
    // directly after each stored line.
    CheckBoxSumowaniePrzypisanychTowarow->onClick.bind(this, &T::CheckBoxSumowaniePrzypisanychTowarowClick);
    BitBtnPrzypiszTowarDostawcy->onClick.bind(this, &T::BitBtnPrzypiszTowarDostawcyClick);
    BitBtnUsun->onClick.bind(this, &T::BitBtnUsunClick);
    Odswiez->onClick.bind(this, &T::OdswiezClick);
    Odswiez1->onClick.bind(this, &T::Odswiez1Click);
    BitBtn1DodajTowarPodstawowy->onClick.bind(this, &T::BitBtn1DodajTowarPodstawowyClick);
    BitBtnZamknij1->onClick.bind(this, &T::BitBtnZamknij1Click);
    BitBtnZamknij->onClick.bind(this, &T::BitBtnZamknijClick);
}
