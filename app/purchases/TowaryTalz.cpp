/*
 * Builds the purchase review window in code and wires its events. The window holds a supplier grid
 * with search and mode choice, a period panel with a calendar, total fields, edit controls for the
 * current purchase line, a marked-sum grid, side-table and print buttons, and the purchase grid
 * with a copy banner laid over it. The constructor lays these out, creates the window's own
 * side-table cursor, binds the handlers, installs a filter that refreshes the purchase table
 * whenever the window is shown, and calls FormCreate last. Grids and edit controls get their data
 * sources only from bindDataModule, which the constructor does not call.
 */
#include "app/purchases/TowaryTalz.h"

#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/TowaryCalendar.h"
#include "app/windows/WindowParts.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Guard.h"
#include "platform/os/CurrentFolder.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

// takeSystemDriveRoot reads the drive through Towary->DyskSystemu, so this must point at a
// constructed window before any side-table action runs.
TTowary* Towary = nullptr;
// Holds a drive root built from DyskSystemu's letter; for drive C it is "C:\", and the side-table
// folder is appended to it.
QString SciezkaDysku;
double DataOkresuOd = 0;
double DataOkresuDo = 0;

using tz::forms::color;
using tz::forms::NamedColor;

namespace {

// Returns the widget it was given, so it can wrap a new expression directly, as in bold(new
// tz::forms::Label(...)).
template <class W> W* bold(W* widget) {
    widget->setFont(boldWindowFont());
    return widget;
}

// Returns its argument like bold, so the two can be nested, as in inColour(bold(...),
// NamedColor::Navy).
template <class W> W* inColour(W* widget, NamedColor name) {
    setTextColor(widget, name);
    return widget;
}

// Raised panel frame that holds the line edits, the marked-sum grid and the side-table buttons.
QFrame* panel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Builds a grid column on maroonTitledColumn and then widens it to fit its title. For example, if
// the caption measures 50 pixels, titleWidth is 60, so a requested width of 34 becomes 60.
tz::forms::GridColumn column(const QString& field, const QString& title, int width, NamedColor background,
                             bool readOnly = false) {
    tz::forms::GridColumn c = maroonTitledColumn(field, title, width);
    // A title is never cut: a column is at least as wide as its title.
    const int titleWidth = QFontMetrics(*c.titleFont).horizontalAdvance(c.caption()) + 10;
    // Only a positive width is adjusted; a width of -1, as the gross-value column has, keeps
    // whatever maroonTitledColumn set.
    if (width > 0)
        c.width = qMax(width, titleWidth);
    c.color = color(background);
    c.readOnly = readOnly;
    return c;
}

// The purchase filter judges by whether this window is visible, and the main window opens the
// purchase table before it shows the window: the rows are judged again as the window appears, so
// the grid shows the lines of the period in force (none after start-up) rather than every line.
class JudgePurchasesWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Refreshes only on Show events, and only once the data module exists and the purchase
        // table is open; before that there are no rows to judge again.
        if (event->type() == QEvent::Show && ModulDanych1 && ModulDanych1->TableTowary->active())
            tz::forms::guarded([] { ModulDanych1->TableTowary->refresh(); });
        // The event is passed on and never swallowed, so the window still receives its Show.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TTowary::TTowary(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("AKTUALNE TOWARY DOSTAWCÓW "));
    setFont(windowFont());

    // Hidden drive list that is kept only for its drive letter, which takeSystemDriveRoot reads;
    // it starts on the current drive.
    DyskSystemu = new tz::forms::DriveList(this);
    DyskSystemu->setDrive(tz::os::currentDrive());
    DyskSystemu->hide();

    // Two columns: row 0 puts the suppliers beside the period panel, and rows 1 to 5 span both
    // columns.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setVerticalSpacing(4);
    layout->addWidget(buildSuppliers(), 0, 0);
    layout->addWidget(buildPeriod(), 0, 1);
    layout->addWidget(buildTotals(), 1, 0, 1, 2);
    layout->addWidget(buildLineEdits(), 2, 0, 1, 2);
    layout->addWidget(buildMarkedSum(), 3, 0, 1, 2);
    layout->addWidget(buildSideTableAndPrint(), 4, 0, 1, 2);
    // Must run before the next line, because buildPurchaseGrid is what creates DBGrid1;
    // KopiowanieRekordow already exists, because buildSideTableAndPrint made it for row 4.
    buildPurchaseGrid();
    layout->addWidget(DBGrid1, 5, 0, 1, 2);
    // The copy banner lies over the purchase grid.
    layout->addWidget(KopiowanieRekordow, 5, 0, 1, 2, Qt::AlignCenter);
    // The banner shares grid cell row 5 with DBGrid1, and raising it keeps it drawn above the grid
    // instead of behind it.
    KopiowanieRekordow->raise();
    // Extra height goes to the purchase grid, and extra width goes to the supplier column.
    layout->setRowStretch(5, 1);
    layout->setColumnStretch(0, 1);

    // The database name starts as the alias; KopiujClick points the cursor at the side-table
    // folder before it opens it.
    TableTowaryRaport = new tz::db::Table(this);
    TableTowaryRaport->setDatabaseName(kAliasName);
    DataSourceTowaryRaport = new tz::db::DataSource(this);
    DataSourceTowaryRaport->setDataSet(TableTowaryRaport);

    // Binding comes after every build step, because each binder dereferences the widgets those
    // steps created.
    bindHandlers();
    bindSideTableAndPrint();
    bindLineHandlers();
    // The filter is parented to the window, which owns and deletes it.
    installEventFilter(new JudgePurchasesWhenShown(this));
    resize(908, 783);
    // Runs last, once every control and the side-table cursor exist.
    FormCreate(this);
}

QWidget* TTowary::buildSuppliers() {
    auto* box = new QWidget(this);
    QVBoxLayout* stack = stacked(box);

    auto* search = new QHBoxLayout;
    EditSzukajDostawcyTowarow = new tz::forms::Edit(box);
    BitBtnSzukaj = hintedButton(QStringLiteral("&Szukaj"),
                                QStringLiteral("Szukanie dostawcy po symbolu lub jego części"), box);
    OdswierzanieTablicyDostawcow =
        hintedButton(QStringLiteral("Odśwież"), QStringLiteral("Odświeżenie tablicy dostawców"), box);
    // The search edit takes the spare width of the row, and the two buttons keep their natural
    // size.
    search->addWidget(EditSzukajDostawcyTowarow, 1);
    search->addWidget(BitBtnSzukaj);
    search->addWidget(OdswierzanieTablicyDostawcow);
    stack->addLayout(search);

    DBGrid2 = new tz::forms::DataGrid(box);
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    // Needs DBGrid2 to exist, and sets the supplier-mode colour that matches the first radio item,
    // which is selected below.
    colourSupplierColumns(color(NamedColor::ButtonFace));
    stack->addWidget(DBGrid2, 1);

    RadioGroupDlaDostawcow =
        bold(new tz::forms::RadioGroup(QStringLiteral("Towary i ich podsumowanie od"), box));
    RadioGroupDlaDostawcow->setColumns(2);
    RadioGroupDlaDostawcow->setItems(
        {QStringLiteral("wybranego dostawcy"), QStringLiteral("wszystkich dostawców")});
    RadioGroupDlaDostawcow->setItemIndex(0);
    stack->addWidget(RadioGroupDlaDostawcow);
    return box;
}

// Rebuilds all five supplier columns on each call. Only the first three take the given colour; the
// two sum columns keep ButtonFace. The mode handler calls this with ButtonFace for one supplier
// and DarkShadow3D for all suppliers.
void TTowary::colourSupplierColumns(const QColor& colour) {
    QList<tz::forms::GridColumn> columns{
        column(QStringLiteral("Numer"), QStringLiteral("Nr"), 30, NamedColor::ButtonFace),
        column(QStringLiteral("Symbol"), QStringLiteral("Dostawca"), 150, NamedColor::ButtonFace),
        column(QStringLiteral("WartoscNettoSuma"), QStringLiteral("W.Netto"), 85, NamedColor::ButtonFace),
        column(QStringLiteral("WartoscVatSuma"), QStringLiteral("W.Vat"), 85, NamedColor::ButtonFace),
        column(QStringLiteral("WartoscBruttoSuma"), QStringLiteral("W. Brutto"), 90, NamedColor::ButtonFace)};
    for (int i = 0; i < 3; ++i)
        columns[i].color = colour;
    DBGrid2->setColumns(columns);
}

QWidget* TTowary::buildPeriod() {
    GroupBoxWybierzOkres = new tz::forms::GroupBox(QStringLiteral("Wybierz okres raportu"), this);
    auto* grid = new QGridLayout(GroupBoxWybierzOkres);
    grid->setVerticalSpacing(3);

    ComboBoxWybierzOkres = bold(new tz::forms::ComboBox(GroupBoxWybierzOkres));
    ComboBoxWybierzOkres->setToolTip(QStringLiteral("Wybierz okres"));
    // Twelve period choices, so the 12 visible items below show the whole list without scrolling.
    ComboBoxWybierzOkres->addItems(
        {QStringLiteral("Dzień wskazany przez kalendarz"), QStringLiteral("Bieżący dzień"),
         QStringLiteral("Poprzedni dzień"), QStringLiteral("Bieżący Miesiąc "),
         QStringLiteral("Poprzedni Miesiąc"), QStringLiteral("Bieżący Kwartał"),
         QStringLiteral("Poprzedni Kwartał"), QStringLiteral("Bieżący Rok"), QStringLiteral("Poprzedni Rok"),
         QStringLiteral("Wybrany Miesiąc"), QStringLiteral("Wybrany Okres"), QStringLiteral("Cały Okres")});
    ComboBoxWybierzOkres->setItemIndex(0);
    ComboBoxWybierzOkres->setMaxVisibleItems(12);
    grid->addWidget(ComboBoxWybierzOkres, 0, 0, 1, 4);

    ComboBoxMiesiace = bold(new tz::forms::ComboBox(GroupBoxWybierzOkres));
    ComboBoxMiesiace->setToolTip(QStringLiteral("Wybierz miesiąc"));
    // The text set afterwards is a prompt shown until a month is picked.
    ComboBoxMiesiace->addItems(monthListItems());
    ComboBoxMiesiace->setMaxVisibleItems(12);
    ComboBoxMiesiace->setText(QStringLiteral("Wybierz m-c"));
    grid->addWidget(ComboBoxMiesiace, 1, 0, 1, 4);

    LabelDataPocz = new tz::forms::Label(QStringLiteral("Wybierz datę pocz."), GroupBoxWybierzOkres);
    LabelZnak = new tz::forms::Label(QStringLiteral("< >"), GroupBoxWybierzOkres);
    LabelZnak->setAlignment(Qt::AlignCenter);
    LabelDataKon = new tz::forms::Label(QStringLiteral("Wybierz datę kon."), GroupBoxWybierzOkres);
    DateTimePickerDataPocz = bold(new tz::forms::DatePicker(GroupBoxWybierzOkres));
    // Both pickers start on fixed dates in one month, the first and the last day.
    DateTimePickerDataPocz->setDate(QDate(2010, 12, 1));
    DateTimePickerDataKon = bold(new tz::forms::DatePicker(GroupBoxWybierzOkres));
    DateTimePickerDataKon->setDate(QDate(2010, 12, 31));
    grid->addWidget(LabelDataPocz, 2, 0, 1, 2);
    grid->addWidget(LabelDataKon, 2, 2, 1, 2);
    grid->addWidget(DateTimePickerDataPocz, 3, 0);
    grid->addWidget(LabelZnak, 3, 1, 1, 2);
    grid->addWidget(DateTimePickerDataKon, 3, 3);

    PoprzedniMc = new tz::forms::SpeedButton(QString(), GroupBoxWybierzOkres);
    PoprzedniMc->setHint(QStringLiteral("Poprzedni miesiąc"));
    PoprzedniMc->setPicture(style()->standardIcon(QStyle::SP_ArrowLeft));
    NastepnyMc = new tz::forms::SpeedButton(QString(), GroupBoxWybierzOkres);
    NastepnyMc->setHint(QStringLiteral("Następny miesiąc"));
    NastepnyMc->setPicture(style()->standardIcon(QStyle::SP_ArrowRight));
    // Month-and-year and day captions start empty and sit between the previous and next month
    // buttons.
    LabelM_c_Rok = inColour(bold(new tz::forms::Label(GroupBoxWybierzOkres)), NamedColor::Navy);
    Dzien = inColour(bold(new tz::forms::Label(GroupBoxWybierzOkres)), NamedColor::Navy);
    auto* captions = new QHBoxLayout;
    captions->addWidget(PoprzedniMc);
    captions->addWidget(LabelM_c_Rok, 1, Qt::AlignCenter);
    captions->addWidget(Dzien, 1, Qt::AlignCenter);
    captions->addWidget(NastepnyMc);
    grid->addLayout(captions, 4, 0, 1, 4);

    Calendar1 = new tz::forms::MonthCalendar(GroupBoxWybierzOkres);
    Calendar1->setMinimumHeight(150);
    grid->addWidget(Calendar1, 5, 0, 1, 4);

    // The record-count label starts hidden.
    LabelLiczbaRekorow = inColour(bold(new tz::forms::Label(GroupBoxWybierzOkres)), NamedColor::Navy);
    LabelLiczbaRekorow->hide();
    grid->addWidget(LabelLiczbaRekorow, 6, 0, 1, 4);
    return GroupBoxWybierzOkres;
}

QWidget* TTowary::buildTotals() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    LabelPodsumowanie = bold(new tz::forms::Label(QStringLiteral("P O D S U M O W A N I E"), box));
    grid->addWidget(LabelPodsumowanie, 1, 0);
    // Puts a bold caption in row 0 and a read-only, right-aligned edit in row 1 of the given
    // column. Column 0 holds the summary label in row 1 and takes all the stretch.
    const auto total = [&](tz::forms::Label*& label, tz::forms::Edit*& edit, const QString& caption, int at) {
        label = bold(new tz::forms::Label(caption, box));
        edit = new tz::forms::Edit(box);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        grid->addWidget(label, 0, at);
        grid->addWidget(edit, 1, at);
    };
    total(LabelSumaNetto, EditSumaNetto, QStringLiteral("Wartość Netto"), 1);
    total(LabelSumaVat, EditSumaVat, QStringLiteral("Wartość Vat"), 2);
    total(LabelSumaBrutto, EditSumaBrutto, QStringLiteral("Wartość Brutto"), 3);
    BitBtnZamknij =
        hintedButton(QStringLiteral("&Wyjście"), QStringLiteral("Zamknięcie i opuszczenie formatki"), box);
    // The close button sits in row 1, beside the three total edits.
    grid->addWidget(BitBtnZamknij, 1, 4);
    grid->setColumnStretch(0, 1);
    return box;
}

QWidget* TTowary::buildLineEdits() {
    Panel1 = panel(this);
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setVerticalSpacing(1);
    int at = 0;
    // Deduces the control class from the member pointer's type, creates it bound to the field, and
    // puts the label over it in the next column; at counts the columns. Cena Netto lands in 0 and
    // Cena Referencyjna in 7, so the two buttons take columns 8 and 9.
    const auto bound = [&](auto*& control, tz::forms::Label*& label, const QString& caption,
                           const char* field, int width) {
        using Control = std::remove_pointer_t<std::remove_reference_t<decltype(control)>>;
        label = new tz::forms::Label(caption, Panel1);
        control = new Control(Panel1);
        control->setDataField(QString::fromLatin1(field));
        control->setFixedWidth(width);
        grid->addWidget(label, 0, at);
        grid->addWidget(control, 1, at);
        ++at;
    };
    bound(DBEditCenaNetto, LabelCenaNetto, QStringLiteral("Cena Netto:"), "CenaNetto", 70);
    bound(DBComboBoxVatTyp, LabelVatTyp, QStringLiteral("Vat:"), "VatTyp", 55);
    DBComboBoxVatTyp->addItems({"7", "3", "22", "8", "23", "0", "12", "4", "zw", "0k", "0e"});
    bound(DBEditCenaBrutto, LabelCenaBrutto, QStringLiteral("Cena Brutto:"), "CenaBrutto", 70);
    // Read-only here, because BitBtnPrzeliczPowtornieClick works the gross price out from the net
    // price and the VAT rate.
    DBEditCenaBrutto->setReadOnly(true);
    bound(DBEditIlosc, LabelIlosc, QStringLiteral("Ilość:"), "Ilosc", 60);
    bound(DBComboBoxJednostkaMiary, LabelJednostkaMiary, QStringLiteral("Jed. miary:"), "JednostkaMiary", 80);
    // The trailing empty item lets a line have no unit.
    DBComboBoxJednostkaMiary->addItems(
        {"kg", "szt.", "butelka", "karton", "dm3", "litr", "kpl.", "m.b.", "m2", "m3", QString()});
    bound(DBEditWartoscBrutto, LabelWartoscBrutto, QStringLiteral("Wart. brutto:"), "WartoscBrutto", 75);
    // bold returns the same pointer, so setReadOnly applies to the gross-value edit.
    bold(DBEditWartoscBrutto)->setReadOnly(true);
    DBEditWartoscBrutto->setDisplayFormat(QStringLiteral("0.00"));
    bound(DBEditData, LabelData, QStringLiteral("Data :"), "DataZakupu", 85);
    bold(DBEditData)->setReadOnly(true);
    bound(DBEditCenaReferencyjna, LabelCenaReferencyjna, QStringLiteral("Cena Referencyjna:"),
          "CenaReferencyjna", 75);
    bold(DBEditCenaReferencyjna);

    BitBtnPrzeliczPowtornie = hintedButton(QStringLiteral("Przelicz powtórnie"),
                                           QStringLiteral("Powtórne przeliczenie widocznego towaru"), Panel1);
    BitBtnPoprawVat_Brutto = hintedButton(QStringLiteral("Popraw Vat i Brutto"), QString(), Panel1);
    grid->addWidget(BitBtnPrzeliczPowtornie, 1, at++);
    grid->addWidget(BitBtnPoprawVat_Brutto, 1, at++);
    return Panel1;
}

QWidget* TTowary::buildMarkedSum() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    SumujZaznaczonyTowar = inColour(bold(hintedButton(QStringLiteral("Sumuj zaznaczony towar"),
                                                      QStringLiteral("Sumowanie zaznaczonego towaru"), box)),
                                    NamedColor::Navy);
    row->addWidget(SumujZaznaczonyTowar);

    Panel7 = panel(box);
    auto* inside = new QHBoxLayout(Panel7);
    inside->setContentsMargins(1, 1, 1, 1);
    // Six columns and two rows of 18 pixels. With scroll bars off, the fixed size is the widths
    // 39+324+55+55+77+96 = 646 plus two frame widths across, and 36 plus two frame widths down, so
    // every cell shows exactly.
    StringGrid1 = inColour(bold(new tz::forms::StringGrid(6, 2, 1, Panel7)), NamedColor::Navy);
    StringGrid1->setColumnWidths({39, 324, 55, 55, 77, 96});
    StringGrid1->setRowHeights(18);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setFixedSize(39 + 324 + 55 + 55 + 77 + 96 + 2 * StringGrid1->frameWidth(),
                              2 * 18 + 2 * StringGrid1->frameWidth());
    inside->addWidget(StringGrid1);
    row->addWidget(Panel7);
    row->addStretch(1);
    return box;
}

QWidget* TTowary::buildSideTableAndPrint() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    Panel5 = panel(box);
    Panel5->setToolTip(QStringLiteral("Drukowanie na ekranie(drukarce) "));
    auto* buttons = new QHBoxLayout(Panel5);
    buttons->setContentsMargins(4, 3, 4, 3);
    TworzTablice = hintedButton(QStringLiteral("Utwórz tablicę kopii"), QString(), Panel5);
    Kopiuj = hintedButton(
        QStringLiteral("&Kopiuj towary"),
        QStringLiteral("Kopiowanie danych towarów z dolnej tabeli  do tabeli pomocniczej - układ "
                       "kolumn jak w raporcie"),
        Panel5);
    BitBtnDrukuj1 =
        hintedButton(QStringLiteral("&Drukuj kopie"),
                     QStringLiteral("Drukowanie na ekranie (drukarce) towarów wraz z podsumowaniem za "
                                    "wybrany okres czasu - do drukowania w PDF i EXCEL"),
                     Panel5);
    BitBtnDrukuj =
        hintedButton(QStringLiteral("Drukuj"),
                     QStringLiteral("Drukowanie na ekranie(drukarce) wszystkich dostawców z wartością "
                                    "zakupionych od nich towarów dla danego okresu"),
                     Panel5);
    BitBtnDrukuj2 = hintedButton(
        QStringLiteral("Drukuj1"),
        QStringLiteral("Drukowanie na ekranie(drukarce) towarów od wybranego dostawcy za wybrany okres"),
        Panel5);
    // The buttons appear left to right in this order.
    for (QWidget* b :
         std::initializer_list<QWidget*>{TworzTablice, Kopiuj, BitBtnDrukuj1, BitBtnDrukuj, BitBtnDrukuj2})
        buttons->addWidget(b);
    row->addWidget(Panel5);

    Panel6 = panel(box);
    auto* fonts = new QHBoxLayout(Panel6);
    fonts->setContentsMargins(2, 0, 2, 2);
    RadioGroupCzcionka = new tz::forms::RadioGroup(QStringLiteral("Czcionka Raportu"), Panel6);
    RadioGroupCzcionka->setColumns(3);
    RadioGroupCzcionka->setItems(
        {QStringLiteral("Normalna"), QStringLiteral("Mała"), QStringLiteral("Bardzo mała")});
    RadioGroupCzcionka->setItemIndex(0);
    fonts->addWidget(RadioGroupCzcionka);
    row->addWidget(Panel6);
    row->addStretch(1);

    LabelNumerKolejny = new tz::forms::Label(QStringLiteral("Numer kolejny:"), box);
    DBTextNumerKol = bold(new tz::forms::DataText(box));
    DBTextNumerKol->setDataField(QStringLiteral("Numer"));
    DBTextNumerKol->setMinimumWidth(60);
    row->addWidget(LabelNumerKolejny);
    row->addWidget(DBTextNumerKol);

    // Parented to the window rather than the box, so the constructor can lay it over the purchase
    // grid; it stays hidden until showBanner shows it.
    KopiowanieRekordow =
        inColour(bold(new tz::forms::Button(QStringLiteral("Czekaj  kopiuję"), this)), NamedColor::Navy);
    KopiowanieRekordow->setMinimumSize(420, 40);
    KopiowanieRekordow->hide();
    return box;
}

void TTowary::buildPurchaseGrid() {
    DBGrid1 = new tz::forms::DataGrid(this);
    const NamedColor face = NamedColor::ButtonFace;
    const NamedColor window = NamedColor::Window;
    // displayFormat below is set by position: index 5 is WartoscNetto and index 9 is
    // WartoscBrutto. Inserting or moving a column ahead of them shifts those indices.
    QList<tz::forms::GridColumn> columns{
        column(QStringLiteral("NumerDostawcy"), QStringLiteral("Nr"), 23, face, true),
        column(QStringLiteral("Symbol"), QStringLiteral("Nazwa skrócona (symbol tow.)"), 176, face),
        column(QStringLiteral("CenaReferencyjna"), QStringLiteral("Cena Ref."), 59, window),
        column(QStringLiteral("CenaNetto"), QStringLiteral("Cena Net."), 58, window),
        column(QStringLiteral("Ilosc"), QStringLiteral("Ilość"), 34, window),
        column(QStringLiteral("WartoscNetto"), QStringLiteral("Wart.Net."), 56, face, true),
        column(QStringLiteral("VatTyp"), QString(), 28, window),
        column(QStringLiteral("WartoscVat"), QStringLiteral("Wart.Vat"), 56, face, true),
        column(QStringLiteral("Upust"), QString(), 37, window),
        column(QStringLiteral("WartoscBrutto"), QStringLiteral("Wart.Brut."), -1, face, true),
        column(QStringLiteral("CzyBylaFaktura"), QStringLiteral("Faktura"), 47, window),
        column(QStringLiteral("JakaCenaRef"), QStringLiteral("Inf."), 30, window),
        column(QStringLiteral("DataZakupuString"), QStringLiteral("Data zak."), 57, window)};
    columns[5].displayFormat = QStringLiteral("0.00");
    columns[9].displayFormat = QStringLiteral("0.00");
    DBGrid1->setColumns(columns);
}

// Needs ModulDanych1 to exist. The supplier grid reads the supplier source; the purchase grid, the
// number text and all eight line edits share the purchase source, so they follow one current line.
void TTowary::bindDataModule() {
    DBGrid2->setDataSource(ModulDanych1->DataSourceDostawcy);
    DBGrid1->setDataSource(ModulDanych1->DataSourceTowary);
    DBTextNumerKol->setDataSource(ModulDanych1->DataSourceTowary);
    for (tz::forms::DataControl* edit : std::initializer_list<tz::forms::DataControl*>{
             DBEditCenaNetto, DBComboBoxVatTyp, DBEditCenaBrutto, DBEditIlosc, DBComboBoxJednostkaMiary,
             DBEditWartoscBrutto, DBEditData, DBEditCenaReferencyjna})
        edit->setDataSource(ModulDanych1->DataSourceTowary);
}

// Binds the period and supplier controls; the line buttons and the side-table and print buttons
// are bound by bindLineHandlers and bindSideTableAndPrint.
void TTowary::bindHandlers() {
    ComboBoxWybierzOkres->onChange.bind(this, &TTowary::ComboBoxWybierzOkresChange);
    ComboBoxWybierzOkres->onClick.bind(this, &TTowary::ComboBoxWybierzOkresClick);
    ComboBoxMiesiace->onChange.bind(this, &TTowary::ComboBoxMiesiaceChange);
    DateTimePickerDataPocz->onChange.bind(this, &TTowary::DateTimePickerDataPoczChange);
    DateTimePickerDataKon->onChange.bind(this, &TTowary::DateTimePickerDataKonChange);
    Calendar1->onChange.bind(this, &TTowary::Calendar1Change);
    PoprzedniMc->onClick.bind(this, &TTowary::PoprzedniMcClick);
    NastepnyMc->onClick.bind(this, &TTowary::NastepnyMcClick);

    // The mode handler relinks the purchase view and re-sums, while the supplier grid events
    // re-sum the current supplier.
    RadioGroupDlaDostawcow->onClick.bind(this, &TTowary::RadioGroupDlaDostawcowClick);
    BitBtnSzukaj->onClick.bind(this, &TTowary::BitBtnSzukajClick);
    OdswierzanieTablicyDostawcow->onClick.bind(this, &TTowary::OdswierzanieTablicyDostawcowClick);
    DBGrid2->onDblClick.bind(this, &TTowary::DBGrid2DblClick);
    DBGrid2->onKeyDown.bind(this, &TTowary::DBGrid2KeyDown);
    DBGrid2->onKeyPress.bind(this, &TTowary::DBGrid2KeyPress);
    DBGrid2->onKeyUp.bind(this, &TTowary::DBGrid2KeyUp);
    DBGrid2->onColExit.bind(this, &TTowary::DBGrid2ColExit);
    BitBtnZamknij->onClick.bind(this, &TTowary::BitBtnZamknijClick);
}
