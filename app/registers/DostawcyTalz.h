/*
 * Declares the suppliers window, its global instance and the function that shows the supplier
 * table's mode. Every control is a public pointer created by the constructor or its private
 * builders, and each public handler is bound to its control in the constructor.
 */
#pragma once

#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataMemo.h"
#include "platform/forms/DataText.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/StandardControls.h"

// The suppliers register on the data module's supplier table.
class TDostawcy : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TDostawcy(QWidget* owner = nullptr);

    // Runs the search on the Symbol field with the text in EditSzukaj.
    tz::forms::Button* Szukaj;
    tz::forms::Edit* EditSzukaj;
    tz::forms::DataGrid* DBGrid1;
    tz::forms::Label* LabelNumer;
    tz::forms::DataText* DBTextNumerDostawcy;
    // Leaving this edit triggers the copy of the symbol into the name.
    tz::forms::DataEdit* DBEditSymbolDostawcy;
    tz::forms::DataEdit* DBEditNazwaDostawcy;
    tz::forms::DataMemo* DBMemoNazwaDostawcy;
    tz::forms::DataEdit* DBEditAdresDostawcy;
    tz::forms::DataEdit* DBEditNip;
    tz::forms::DataEdit* DBEditRegon;
    tz::forms::DataEdit* DBEditTelefon;
    tz::forms::DataEdit* DBEditFax;
    tz::forms::DataEdit* DBEditEmail;
    tz::forms::DataEdit* DBEditBank;
    tz::forms::DataEdit* DBEditKonto;
    // Its state is passed to copySymbolToName when the symbol edit is left; it starts checked.
    tz::forms::CheckBox* CheckBoxPrzepiszSymbolNazwa;
    // Written by PokazTrybPracy through the global Dostawcy.
    tz::forms::Label* LabelTrybPracy;
    tz::forms::Button* BitBtnDodaj;
    tz::forms::Button* BitBtnZapisz;
    tz::forms::Button* BitBtnUsun;
    tz::forms::Button* BitBtnAnuluj;
    tz::forms::Button* BitBtnPierwszy;
    tz::forms::Button* BitBtnOstatni;
    tz::forms::Button* BitBtnDrukuj;
    tz::forms::Button* BitBtnZamknij;

    void BitBtnDodajClick(QObject* Sender);
    void BitBtnZapiszClick(QObject* Sender);
    void BitBtnUsunClick(QObject* Sender);
    void BitBtnAnulujClick(QObject* Sender);
    void BitBtnPierwszyClick(QObject* Sender);
    void BitBtnOstatniClick(QObject* Sender);
    void BitBtnDrukujClick(QObject* Sender);
    void BitBtnZamknijClick(QObject* Sender);
    void SzukajClick(QObject* Sender);
    void DBEditSymbolDostawcyExit(QObject* Sender);
    void DBGrid1TitleClick(const tz::forms::GridColumn& Column);
    void DBEditNazwaDostawcyChange(QObject* Sender);
    void DBEditAdresDostawcyChange(QObject* Sender);
    void DBEditNipChange(QObject* Sender);
    void DBEditRegonChange(QObject* Sender);
    void DBEditTelefonChange(QObject* Sender);
    void DBEditFaxChange(QObject* Sender);
    void DBEditEmailChange(QObject* Sender);
    void DBEditBankChange(QObject* Sender);
    void DBEditKontoChange(QObject* Sender);

private:
    // Creates an edit bound to the supplier data source and the given field.
    tz::forms::DataEdit* supplierEdit(const QString& field);
    QWidget* createDetails();
    QLayout* createButtonRow();
};

// Null until set elsewhere; PokazTrybPracy needs it to point at a built window.
extern TDostawcy* Dostawcy;

// Shows the supplier table's state in the window's mode label.
void PokazTrybPracy();
