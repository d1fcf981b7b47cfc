/*
 * Runs the restaurants window over the owner data source: a grid to browse, edits to fill in, and
 * add, save and two exit buttons. FormCloseQuery refuses any close while MoznaZamknacRestauracje
 * is false. Only ZamkAwaryjnieClick sets that flag, either directly or after ZamknijClick has
 * checked that exactly one restaurant is active. The check counts rows with
 * LiczAktywneRestauracje, which walks the whole table.
 */
#include "app/registers/RestauracjeTalz.h"

#include "app/data/Modul_Danych1.h"
#include "app/data/TableEditing.h"
#include "app/registers/RegisterGridWindow.h"
#include "app/registers/SymbolToName.h"
#include "app/windows/WindowParts.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/forms/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TRestauracje* Restauracje = nullptr;
// In this code it is set only by ZamkAwaryjnieClick.
bool MoznaZamknacRestauracje = false;

using tz::db::Table;
using tz::forms::NamedColor;

void LiczAktywneRestauracje(std::uint16_t& count) {
    // Reset before the empty check, so an empty table yields 0.
    count = 0;
    Table& table = restaurants();
    if (table.isEmpty())
        return;
    // The cursor is placed on the first row before the suspension starts. The suspension then
    // lasts for the whole walk, until the function returns.
    table.first();
    tz::db::ControlsSuspended suspended(table);
    // Rows are compared with Value(true), so a null Aktywny counts as inactive. Example: rows
    // marked true, false, true give 2.
    for (; !table.eof(); table.next())
        if (table.fieldValue("Aktywny") == tz::db::Value(true))
            ++count;
}

TRestauracje::TRestauracje(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("Restauracje"));
    setFont(windowFont());
    // Every grid column and edit is bound to this one source, so they all follow the same current
    // row.
    tz::db::DataSource* source = ModulDanych1->DataSourceWlasciciel;

    auto* layout = new QVBoxLayout(this);
    DBGrid1 = new tz::forms::DataGrid(this);
    DBGrid1->setDataSource(source);
    DBGrid1->setColumns({maroonTitledColumn(QStringLiteral("Symbol"),
                                            QStringLiteral("Nazwa skrócona(symbol restauracji)"), 240),
                         maroonTitledColumn(QStringLiteral("Miasto"), QString(), 150),
                         maroonTitledColumn(QStringLiteral("AktywnyString"), QStringLiteral("Aktywna"), 70)});
    fitColumns(DBGrid1);
    DBGrid1->setMinimumHeight(160);
    layout->addWidget(DBGrid1, 1);

    auto* panel = new QWidget(this);
    panel->setFont(boldWindowFont());
    auto* fields = new QFormLayout(panel);
    fields->setContentsMargins(0, 0, 0, 0);
    DBEditSymbol = bound(new tz::forms::DataEdit(this), source, "Symbol");
    fields->addRow(QStringLiteral("Nazwa skrócona (symbol restauracji):"), DBEditSymbol);
    DBEditNazwa = bound(new tz::forms::DataEdit(this), source, "Nazwa");
    fields->addRow(QStringLiteral("Nazwa:"), DBEditNazwa);
    // A second control on the same Nazwa field, three text lines plus 10 pixels tall.
    DBMemoNazwa = bound(new tz::forms::DataMemo(this), source, "Nazwa");
    DBMemoNazwa->setFixedHeight(DBMemoNazwa->fontMetrics().lineSpacing() * 3 + 10);
    fields->addRow(QString(), DBMemoNazwa);
    DBEditMiast = bound(new tz::forms::DataEdit(this), source, "Miasto");
    fields->addRow(QStringLiteral("Miasto:"), DBEditMiast);
    DBEditAdres = bound(new tz::forms::DataEdit(this), source, "Adres");
    fields->addRow(QStringLiteral("Adres:"), DBEditAdres);
    DBEditTelefon = bound(new tz::forms::DataEdit(this), source, "Telefon");
    fields->addRow(QStringLiteral("Telefon:"), DBEditTelefon);
    DBEditE_mail = bound(new tz::forms::DataEdit(this), source, "E_mail");
    fields->addRow(QStringLiteral("E-mail:"), DBEditE_mail);
    // Bound to Aktywny directly. The AktywnyString text shown in the grid is refreshed only by
    // ZapiszClick.
    DBCheckBoxAktywna = bound(new tz::forms::DataCheckBox(QStringLiteral("Czy aktywna restauracja"), this),
                              source, "Aktywny");
    setTextColor(DBCheckBoxAktywna, NamedColor::Red);
    fields->addRow(QString(), DBCheckBoxAktywna);
    CheckBoxPrzepiszSymbolDoNazwy = new tz::forms::CheckBox(QStringLiteral("Przepisz symbol do nazwy"), this);
    setTextColor(CheckBoxPrzepiszSymbolDoNazwy, NamedColor::Maroon);
    CheckBoxPrzepiszSymbolDoNazwy->setChecked(true);
    fields->addRow(QString(), CheckBoxPrzepiszSymbolDoNazwy);
    layout->addWidget(panel);

    auto* buttons = new QHBoxLayout;
    Zapisz = hintedButton(QStringLiteral("&Zapisz"),
                          QStringLiteral("Zapisanie wprowadzonych informacji do bazy "), this);
    Dodaj = hintedButton(QStringLiteral("&Dodaj"),
                         QStringLiteral("Dodanie nowej pozycji (restauracji) w tabeli"), this);
    Usun = hintedButton(QStringLiteral("&Usuń"),
                        QStringLiteral("Usunięcie zaznaczonej pozycji (restauracji) w tabeli"), this);
    BitBtn4 = hintedButton(QStringLiteral("&Anuluj"),
                           QStringLiteral("Anulowanie wprowadzonych zmian (aktywne gdy nie zapisano)"), this);
    Zamknij =
        hintedButton(QStringLiteral("&Wyjście"), QStringLiteral("Zamknięcie i opuszczenie formatki"), this);
    ZamkAwaryjnie = hintedButton(QStringLiteral("Wyj. awaryjne"), QString(), this);
    for (tz::forms::Button* b : {Zapisz, Dodaj, Usun, BitBtn4})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Zamknij);
    buttons->addWidget(ZamkAwaryjnie);
    layout->addLayout(buttons);
    setCancelButton(BitBtn4);

    Dodaj->onClick.bind(this, &TRestauracje::DodajClick);
    Zapisz->onClick.bind(this, &TRestauracje::ZapiszClick);
    DBEditSymbol->onExit.bind(this, &TRestauracje::DBEditSymbolExit);
    Zamknij->onClick.bind(this, &TRestauracje::ZamknijClick);
    ZamkAwaryjnie->onClick.bind(this, &TRestauracje::ZamkAwaryjnieClick);
    // Every close request passes through FormCloseQuery.
    onCloseQuery.bind(this, &TRestauracje::FormCloseQuery);
}

void TRestauracje::DodajClick(QObject*) {
    Table& table = restaurants();
    // Worked out before a pending new row is stored, so that row and the next one share it.
    const int number = table.isEmpty() ? 1 : table.recordCount() + 1;
    // Example: three stored rows give the new row number 4.
    DBEditSymbol->setFocus();
    table.append();
    table.setFieldValue("NrKolejny", number);
}

void TRestauracje::ZapiszClick(QObject*) {
    Table& table = restaurants();
    // Does nothing unless the row has pending changes.
    if (!isEditing(table))
        return;
    if (table.fieldValue("Symbol").isNull() || table.fieldValue("Nazwa").isNull()) {
        tz::forms::showMessage(QStringLiteral("Symbol i Nazwa restauracji musza być wypełnione"));
        return;
    }
    // Refreshes the grid's TAK/NIE text from the flag just before the post.
    table.setFieldValue("AktywnyString", table.fieldByName("Aktywny").asBoolean() ? QStringLiteral("TAK")
                                                                                  : QStringLiteral("NIE"));
    // A plain post, whereas the owner and goods saves use postAndFlush.
    table.post();
}

void TRestauracje::DBEditSymbolExit(QObject*) {
    copySymbolToName(*DBEditSymbol, *DBEditNazwa, CheckBoxPrzepiszSymbolDoNazwy->isChecked());
}

void TRestauracje::ZamknijClick(QObject* Sender) {
    std::uint16_t count = 0;
    // Counting moves the cursor through every row and leaves it on the last one.
    LiczAktywneRestauracje(count);
    const bool hasRows = !restaurants().isEmpty();
    // An empty table passes both checks. Example: with rows present, a count of 0 or 2 blocks the
    // exit and a count of 1 lets it through.
    if (count == 0 && hasRows) {
        tz::forms::showMessage(QStringLiteral("Jedna restauracja musi być aktywna - zaznacz"));
        return;
    }
    if (count > 1 && hasRows) {
        tz::forms::showMessage(
            QStringLiteral("Zaznaczono więcej niż jedną restauracje jako aktywną - zostaw tylko jedną"));
        return;
    }
    // The checked exit ends in the emergency exit, which sets the flag and closes.
    ZamkAwaryjnieClick(Sender);
}

void TRestauracje::ZamkAwaryjnieClick(QObject*) {
    // Set before close() so that FormCloseQuery lets this close through.
    MoznaZamknacRestauracje = true;
    restaurants().close();
    close();
}

void TRestauracje::FormCloseQuery(QObject*, bool& CanClose) {
    // A hidden window may close freely; a visible one only after an exit button has set the flag.
    // When the close is allowed, CanClose is left as it came.
    if (isVisible() && !MoznaZamknacRestauracje) {
        tz::forms::showMessage(QStringLiteral("Formatki należy zamykać przyciskiem \"Wyjście\""));
        CanClose = false;
    }
}
