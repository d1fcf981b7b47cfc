#pragma once

#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/DataCheckBox.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataMemo.h"
#include "platform/forms/Form.h"

#include <cstdint>

// The restaurants window; left through its exit button only with exactly one active restaurant.
class TRestauracje : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TRestauracje(QWidget* owner = nullptr);

    tz::forms::DataGrid* DBGrid1;
    tz::forms::DataEdit* DBEditSymbol;
    tz::forms::DataEdit* DBEditNazwa;
    tz::forms::DataMemo* DBMemoNazwa;
    tz::forms::DataEdit* DBEditMiast;
    tz::forms::DataEdit* DBEditAdres;
    tz::forms::DataEdit* DBEditTelefon;
    tz::forms::DataEdit* DBEditE_mail;
    tz::forms::DataCheckBox* DBCheckBoxAktywna;
    tz::forms::Button* Zapisz;
    tz::forms::Button* Dodaj;
    tz::forms::Button* Usun;
    tz::forms::Button* BitBtn4;
    tz::forms::Button* Zamknij;
    tz::forms::Button* ZamkAwaryjnie;
    tz::forms::CheckBox* CheckBoxPrzepiszSymbolDoNazwy;

    void DodajClick(QObject* Sender);
    void ZapiszClick(QObject* Sender);
    void DBEditSymbolExit(QObject* Sender);
    void ZamknijClick(QObject* Sender);
    void ZamkAwaryjnieClick(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
};

extern TRestauracje* Restauracje;

// Cleared before the restaurants window is shown, set by its exit buttons; its close guard tests it.
extern bool MoznaZamknacRestauracje;

// Counts the restaurant rows whose Aktywny is true. Moves to the first row first (posting or
// cancelling a pending edit) and leaves the cursor on the last row.
void LiczAktywneRestauracje(std::uint16_t& count);
