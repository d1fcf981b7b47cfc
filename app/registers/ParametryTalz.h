#pragma once

#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/DataCheckBox.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/Form.h"
#include "platform/forms/StandardControls.h"

// The owner record (the restaurant rows) and the two list switches of the parameters row.
class TParametry : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TParametry(QWidget* owner = nullptr);

    tz::forms::PageControl* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    tz::forms::Button* Zamknij;

    tz::forms::DataNavigator* DBNavigator1;
    tz::forms::DataEdit* DBEditNrKolejny;
    tz::forms::DataGrid* DBGrid1;
    tz::forms::DataEdit* DBEditSymbol;
    tz::forms::DataEdit* DBEditNazwa;
    tz::forms::DataEdit* DBEditAdres;
    tz::forms::DataEdit* DBEditTelefon;
    tz::forms::DataEdit* DBEditFax;
    tz::forms::DataEdit* DBEditMail;
    tz::forms::DataEdit* DBEditBank;
    tz::forms::DataEdit* DBEdit1;
    tz::forms::DataCheckBox* DBCheckBoxPlatnikVat;
    tz::forms::CheckBox* CheckBoxAktywny;
    tz::forms::CheckBox* CheckBoxPrzepiszSymbolNazwa;
    tz::forms::Button* BitBtnZapisz;

    tz::forms::DataCheckBox* DBCheckBoxCzyscJednostkiMiar;
    tz::forms::DataCheckBox* DBCheckBoxCzyscStawkiVat;
    tz::forms::Button* Zapisz;

    void BitBtnZapiszClick(QObject* Sender);
    void DBEditSymbolExit(QObject* Sender);
    void CheckBoxAktywnyClick(QObject* Sender);
    void DBGrid1CellClick(const tz::forms::GridColumn& Column);
    void DBGrid1ColExit(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    void DBGrid1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid1KeyPress(QObject* Sender, QChar& Key);
    void DBGrid1KeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void ZapiszClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);

private:
    QWidget* buildOwnerPage();
    QWidget* buildParametersPage();
};

extern TParametry* Parametry;

// Ticks "Aktywny własciciel" when the current restaurant row's Aktywny is true and clears it
// otherwise; a change of the tick writes the row through the box's click handler.
void followActiveMark();
