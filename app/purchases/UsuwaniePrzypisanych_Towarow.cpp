/*
 * Deletes purchase lines whose purchase date falls in a chosen range, then packs the purchase
 * table so its file no longer holds the deleted rows. The radio group's item index chooses the
 * range: it indexes kChoiceTexts and is cast to PurgeChoice for purgeRange, and the year inputs
 * are shown only for the chosen-year item. UsuwanieClick asks for confirmation, shows a banner,
 * deletes row by row, shows the remaining count and then calls PakujTabeleTowary. That function
 * reopens the table exclusively for the pack and in every case tries to leave it opened shared.
 * Leaving through Anuluj, Wyjście or a "No" answer closes the purchase table together with the
 * window.
 */
#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"

#include "app/data/Modul_Danych1.h"
#include "app/purchases/PurgeRange.h"
#include "app/windows/WindowParts.h"
#include "platform/db/Dbi.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Messages.h"
#include "platform/os/Clock.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cstring>
#include <initializer_list>

TUsuwaniePrzypisanychTowarow* UsuwaniePrzypisanychTowarow = nullptr;

namespace {

const QString kQuestionCaption = QStringLiteral("WYBIERZ");

// The question is asked before deleting; the banner stays on screen while the deletion runs.
struct ChoiceTexts {
    QString question;
    QString banner;
};

// by the item index of RadioGroupUsunTowary
const ChoiceTexts kChoiceTexts[] = {
    {QStringLiteral("USUWAMY PRZYPISANE TOWARY LAT POPRZEDNICH"),
     QStringLiteral("USUWAM PRZYPISANE TOWARY LAT POPRZEDNICH")},
    {QStringLiteral("USUWAMY PRZYPISANE TOWARY WYBRANEGO ROKU"),
     QStringLiteral("USUWAM PRZYPISANE TOWARY ZA WYBRANY ROK")},
    {QStringLiteral("USUWAMY PRZYPISANE TOWARY STARSZE NIŻ 2 MIESIĄCE"),
     QStringLiteral("USUWAM PRZYPISANE TOWARY STARSZE NIŻ 2 MIESIĄCE")},
};
// UsuwanieClick checks the chosen index against this count before it reads kChoiceTexts.
constexpr int kChoiceCount = static_cast<int>(std::size(kChoiceTexts));

// Keeps the table's bound controls from redrawing for as long as the guard lives. They are enabled
// again when the scope ends, also when an exception leaves it. Copying is blocked so
// enableControls runs only once.
class ControlsDisabled {
public:
    explicit ControlsDisabled(tz::db::Table& table) : table_(table) { table_.disableControls(); }
    ~ControlsDisabled() { table_.enableControls(); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    tz::db::Table& table_;
};

// At most capacity-1 bytes are copied and no terminator is written. The target must already be
// zeroed, as packExclusively's memset does. For capacity 8 and a 10-byte name, 7 bytes are copied
// and the eighth byte stays 0.
void copyName(char* target, std::size_t capacity, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit().left(static_cast<int>(capacity) - 1);
    std::memcpy(target, bytes.constData(), bytes.size());
}

void openShared(tz::db::Table& table) {
    // The table is closed first, so the shared setting is in force at the next open.
    table.close();
    table.setExclusive(false);
    table.open();
}

void packExclusively(tz::db::Table& table) {
    table.open();
    // These checks report a table that could not be opened, or was not opened exclusively, as a
    // database error before any restructure.
    if (!table.active())
        throw tz::db::DatabaseError(QStringLiteral("Tabela do pakowania musi być otwarta"));
    if (!table.exclusive())
        throw tz::db::DatabaseError(QStringLiteral("Tabela do pakowania musi być ustawiona jako Exclusive"));
    tz::db::CURProps props;
    tz::db::Check(tz::db::DbiGetCursorProps(&table, props));
    // Only Paradox tables are packed. Any other type returns with the table still open
    // exclusively, and the caller reopens it shared.
    if (std::strcmp(props.szTableType, "PARADOX") != 0)
        return;
    tz::db::CRTblDesc desc;
    // Zeroing gives every descriptor field that is not set here a zero value, and gives the copied
    // names their terminators.
    std::memset(&desc, 0, sizeof desc);
    tz::db::hDBIDb database = nullptr;
    // The restructure call works on the database that owns the table, so its handle is taken from
    // the table's cursor.
    tz::db::Check(tz::db::DbiGetObjFromObj(&table, tz::db::objDATABASE, database));
    copyName(desc.szTblName, sizeof desc.szTblName, table.tableName());
    std::memcpy(desc.szTblType, props.szTableType, sizeof desc.szTblType);
    desc.bPack = true;
    // The table is closed before the restructure, so its own cursor is no longer open on the file.
    table.close();
    // One descriptor is passed, and it asks only for the pack.
    tz::db::Check(tz::db::DbiDoRestructure(database, 1, &desc, nullptr, nullptr, nullptr, false));
}

} // namespace

void PakujTabeleTowary() {
    tz::db::Table& table = purchases();
    // The table is closed first, so the exclusive setting is in force when packExclusively opens
    // it.
    table.close();
    table.setExclusive(true);
    try {
        // On success the table is reopened shared after the pack; on failure the catch below does
        // the same.
        packExclusively(table);
    } catch (...) {
        // left exclusive, the table would lock every later opening of the file out
        try {
            // Reopening shared is attempted before the pack's error is rethrown to the caller.
            openShared(table);
        } catch (const std::exception&) {
            // the failure of the pack is the one to report; the table stays closed and shared
        }
        throw;
    }
    openShared(table);
}

TUsuwaniePrzypisanychTowarow::TUsuwaniePrzypisanychTowarow(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("USUWANIE PRZYPISANYCH TOWARÓW ZA LATA POPRZEDNIE"));
    setFont(windowFont());

    LabelAktualnyRok = new tz::forms::Label(this);
    LabelAktualnyRok->setFont(tz::forms::namedFont(QStringLiteral("Times New Roman"), 18, true));
    setTextColor(LabelAktualnyRok, tz::forms::NamedColor::Navy);
    LabelAktualnyRok->setAlignment(Qt::AlignCenter);

    LabelInformacja_Uwaga = new tz::forms::Label(
        QStringLiteral("Pamiętaj o zrobieniu kopii przed usunięciem obrotów lat poprzednich."), this);
    LabelInformacja_Uwaga->setFont(boldWindowFont());
    setTextColor(LabelInformacja_Uwaga, tz::forms::NamedColor::Maroon);
    LabelInformacja_Uwaga->setAlignment(Qt::AlignCenter);

    Memo1 = new tz::forms::Memo(this);
    const QStringList note{
        QStringLiteral("Usuwam przypisane towary starsze niz 2 miesiące(Zostawiam aktualny miesiąc i dwa "
                       "poprzednie). "),
        QStringLiteral("Mogę też usunąć obroty za wybrany rok lub lata poprzednie.  Aby to zrobić należy "
                       "wcisnąć przycisk "),
        QStringLiteral("\"Usuń\". Jeżeli rezygnujesz wciśnij klawisz \"Anuluj\". Tablicę po usunięciu "
                       "rekordów jest pakowana. "),
        QStringLiteral("Tablicę można też pakować jeżeli usuwano wcześniej rekordy. "),
        QStringLiteral("(Pakowanie jest operacją zmniejszającą rozmiar tablicy o usunięte rekordy)."),
        QString(),
    };
    Memo1->setPlainText(note.join(QLatin1Char('\n')));
    setEditBackground(Memo1, tz::forms::NamedColor::ButtonFace);
    // room for the whole note without scrolling
    Memo1->setMinimumWidth(580);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    // The note is six lines, the last one empty. The height gives room for seven line spacings
    // plus the frame and the document margin on both sides.
    Memo1->setFixedHeight(7 * Memo1->fontMetrics().lineSpacing() + 2 * Memo1->frameWidth() +
                          2 * static_cast<int>(Memo1->document()->documentMargin()));

    UsuwamTowary = new tz::forms::Button(QStringLiteral("Usuwam przypisane Towary"), this);
    UsuwamTowary->setFont(tz::forms::namedFont(QStringLiteral("MS Sans Serif"), 10, true));
    setTextColor(UsuwamTowary, tz::forms::NamedColor::Red);
    // The button is never clicked in this window. It is hidden until showBanner uses it as the
    // banner shown while work runs.
    UsuwamTowary->setMinimumHeight(2 * UsuwamTowary->sizeHint().height());
    UsuwamTowary->hide();

    LabelIleUsunalem = new tz::forms::Label(this);
    LabelIleUsunalem->setAlignment(Qt::AlignCenter);
    // This label stays hidden until a deletion has finished and its count is known.
    LabelIleUsunalem->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelAktualnyRok);
    layout->addWidget(LabelInformacja_Uwaga);
    layout->addWidget(Memo1);
    layout->addLayout(createChoiceRow());
    layout->addLayout(createCountsGrid());
    layout->addWidget(UsuwamTowary);
    layout->addWidget(LabelIleUsunalem);
    layout->addLayout(createButtonRow());

    // Handlers are bound only after the create functions, because those functions create the radio
    // group and the buttons named here.
    setCancelButton(Anuluj);
    RadioGroupUsunTowary->onClick.bind(this, &TUsuwaniePrzypisanychTowarow::RadioGroupUsunTowaryClick);
    PakowanieTablicy->onClick.bind(this, &TUsuwaniePrzypisanychTowarow::PakowanieTablicyClick);
    Usuwanie->onClick.bind(this, &TUsuwaniePrzypisanychTowarow::UsuwanieClick);
    Anuluj->onClick.bind(this, &TUsuwaniePrzypisanychTowarow::AnulujClick);
    Zamknij->onClick.bind(this, &TUsuwaniePrzypisanychTowarow::ZamknijClick);
}

QLayout* TUsuwaniePrzypisanychTowarow::createChoiceRow() {
    RadioGroupUsunTowary = new tz::forms::RadioGroup(QStringLiteral("Usuwamy towary za:"), this);
    RadioGroupUsunTowary->setItems({QStringLiteral("wszystkie lata poprzednie"),
                                    QStringLiteral("za wybrany rok"),
                                    QStringLiteral("okres starszy niż 2 miesiące")});
    // The default is the older-than-two-months range, which needs no year; this matches the year
    // inputs being hidden below.
    RadioGroupUsunTowary->setItemIndex(2);

    LabelWybranyRok = new tz::forms::Label(QStringLiteral("Wybrany rok do usunięcia:"), this);
    SpinEditWybranyRok = new tz::forms::SpinEdit(this);
    SpinEditWybranyRok->setFont(boldWindowFont());
    SpinEditWybranyRok->setRange(2010, 2099);
    // Years run from 2010 to 2099, and the spin box starts at 2010.
    SpinEditWybranyRok->setValue(2010);
    SpinEditWybranyRok->setMinimumWidth(80);
    LabelWybranyRok->hide();
    SpinEditWybranyRok->hide();

    auto* year = new QVBoxLayout;
    year->addStretch();
    year->addWidget(LabelWybranyRok);
    year->addWidget(SpinEditWybranyRok, 0, Qt::AlignLeft);
    year->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(RadioGroupUsunTowary, 1);
    row->addSpacing(12);
    row->addLayout(year);
    row->addStretch();
    return row;
}

QLayout* TUsuwaniePrzypisanychTowarow::createCountsGrid() {
    LabelIloscWszystkichRekordow =
        new tz::forms::Label(QStringLiteral("Ilość wszystkich przypisanych towarów:"), this);
    EditIloscRekordow = new tz::forms::Edit(this);
    LabelNajstarszyRokZapisow =
        new tz::forms::Label(QStringLiteral("Najstarszy rok przypisanych towarów:"), this);
    EditNajstarszyRok = new tz::forms::Edit(this);
    EditNajstarszyRok->setFont(boldWindowFont());
    setTextColor(EditNajstarszyRok, tz::forms::NamedColor::Navy);
    for (tz::forms::Edit* edit : {EditIloscRekordow, EditNajstarszyRok}) {
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(100);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(LabelIloscWszystkichRekordow, 0, 0, Qt::AlignRight);
    grid->addWidget(EditIloscRekordow, 0, 1);
    grid->addWidget(LabelNajstarszyRokZapisow, 1, 0, Qt::AlignRight);
    grid->addWidget(EditNajstarszyRok, 1, 1);
    // The stretch in the empty third column keeps the labels and edits packed to the left.
    grid->setColumnStretch(2, 1);
    return grid;
}

QLayout* TUsuwaniePrzypisanychTowarow::createButtonRow() {
    PakowanieTablicy = button(QStringLiteral("&Pakuj tab"));
    Usuwanie = button(QStringLiteral("&Usuń"));
    Anuluj = button(QStringLiteral("&Anuluj"));
    Zamknij = button(QStringLiteral("&Wyjście"));
    auto* row = new QHBoxLayout;
    row->addWidget(PakowanieTablicy);
    row->addStretch();
    row->addWidget(Usuwanie);
    row->addWidget(Anuluj);
    row->addWidget(Zamknij);
    return row;
}

tz::forms::Button* TUsuwaniePrzypisanychTowarow::button(const QString& caption) {
    auto* b = new tz::forms::Button(caption, this);
    b->setMinimumWidth(90);
    return b;
}

void TUsuwaniePrzypisanychTowarow::RadioGroupUsunTowaryClick(QObject*) {
    const int choice = RadioGroupUsunTowary->itemIndex();
    // An index of -1 (no item chosen) leaves the year inputs as they are.
    if (choice != 0 && choice != 1 && choice != 2)
        return;
    // The year inputs are shown only for "za wybrany rok"; the other two ranges do not use them.
    LabelWybranyRok->setVisible(choice == 1);
    SpinEditWybranyRok->setVisible(choice == 1);
}

void TUsuwaniePrzypisanychTowarow::UsuwanieClick(QObject*) {
    const int choice = RadioGroupUsunTowary->itemIndex();
    if (choice < 0 || choice >= kChoiceCount)
        return;
    // Only a "No" answer leaves the window, closing the purchase table with it; any other answer
    // goes on to delete.
    if (tz::forms::askYesNo(kChoiceTexts[choice].question, kQuestionCaption) == tz::forms::Answer::No) {
        leave();
        return;
    }
    LabelIleUsunalem->hide();
    const PurgeRange range =
        purgeRange(static_cast<PurgeChoice>(choice), tz::os::today(), SpinEditWybranyRok->value());
    showBanner(kChoiceTexts[choice].banner);
    // The count is taken from the deleting walk itself, before the pack.
    const int deleted = deletePurchasesIn(range);
    // The remaining number of records is read after the deletion and before the pack.
    EditIloscRekordow->setText(QString::number(purchases().recordCount()));
    // If the pack throws, the steps below do not run, and the banner and the cancel button stay as
    // they are.
    PakujTabeleTowary();
    UsuwamTowary->hide();
    Anuluj->hide();
    // After the work, only Wyjście is offered to leave.
    Zamknij->show();
    LabelIleUsunalem->setText(QStringLiteral("Usunąłem następująca ilość zapisów przypisanych towarów : ") +
                              QString::number(deleted));
    LabelIleUsunalem->show();
}

int TUsuwaniePrzypisanychTowarow::deletePurchasesIn(const PurgeRange& range) {
    tz::db::Table& table = purchases();
    int deleted = 0;
    ControlsDisabled quiet(table);
    table.first();
    while (!table.eof()) {
        // The purchase date is read as a day number and tested against the range.
        if (range.contains(table.fieldByName(QStringLiteral("DataZakupu")).asFloat())) {
            // The cursor is not advanced after a removal; advancing would skip the row that moved
            // into place.
            table.remove(); // the next row becomes current
            ++deleted;
        } else {
            table.next();
        }
    }
    return deleted;
}

void TUsuwaniePrzypisanychTowarow::PakowanieTablicyClick(QObject*) {
    // Here only an explicit "Yes" goes ahead, unlike UsuwanieClick, which goes ahead on any answer
    // but "No".
    if (tz::forms::askYesNo(QStringLiteral("PAKUJEMY TABLICĘ"), kQuestionCaption) != tz::forms::Answer::Yes)
        return;
    showBanner(QStringLiteral("PROSZĘ CZEKAĆ PAKUJĘ TABELĘ Z OBROTAMI"));
    PakujTabeleTowary();
    UsuwamTowary->setText(QString());
    UsuwamTowary->hide();
    Anuluj->hide();
    Zamknij->show();
}

void TUsuwaniePrzypisanychTowarow::AnulujClick(QObject*) {
    leave();
}

void TUsuwaniePrzypisanychTowarow::ZamknijClick(QObject*) {
    leave();
}

void TUsuwaniePrzypisanychTowarow::leave() {
    // The purchase table is closed on every way out of the window.
    purchases().close();
    close();
}

// The work after it lets no message through, so the banner is painted at once.
void TUsuwaniePrzypisanychTowarow::showBanner(const QString& text) {
    UsuwamTowary->setText(text);
    UsuwamTowary->show();
    UsuwamTowary->setText(QString());
    UsuwamTowary->hide();
    UsuwamTowary->setText(text);
    UsuwamTowary->show();
    UsuwamTowary->repaint();
}
