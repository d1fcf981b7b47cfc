#pragma once

#include "app/registers/ZaokraglijDoGroszy.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/DataComboBox.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataMemo.h"
#include "platform/forms/DataText.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/StandardControls.h"

// The basic goods window: the goods groups and, beside them, the goods of the chosen group.
class TTowaryPodstawowe : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TTowaryPodstawowe(QWidget* owner = nullptr);

    tz::forms::Button* BitBtnSzukajTowaruPodstawowego;
    tz::forms::Edit* EditSzukajTowarPodstawowy;
    tz::forms::DataGrid* DBGrid1;
    tz::forms::DataText* DBTextGrupa;
    tz::forms::Button* BitBtnSzukajGrupy;
    tz::forms::Edit* EditSzukajGrupy;
    tz::forms::DataGrid* DBGrid2;
    tz::forms::Label* LabelNumerTowaru;
    tz::forms::DataText* DBTextNumerTowaru;
    tz::forms::DataEdit* DBEditSymbolTowaru;
    tz::forms::DataEdit* DBEditNazwaTowaru;
    tz::forms::DataMemo* DBMemoNazwaTowaru;
    tz::forms::DataEdit* DBEditCenaReferencyjna;
    tz::forms::DataEdit* DBEditCenaNetto;
    tz::forms::DataComboBox* DBComboBoxVatTyp;
    tz::forms::DataComboBox* DBComboBoxJednostkaMiary;
    tz::forms::DataEdit* DBEditCenaBrutto;
    tz::forms::DataEdit* DBEditIndeksTowaru;
    tz::forms::Button* BitBtnZapisz;
    tz::forms::Button* BitBtnDodaj;
    tz::forms::Button* BitBtnUsun;
    tz::forms::Button* BitBtnAnuluj;
    tz::forms::Button* Drukuj;
    tz::forms::Button* BitBtnZamknij;
    tz::forms::Button* Przenumeruj;
    tz::forms::CheckBox* CheckBoxPrzepiszSymbolNazwa;
    tz::forms::CheckBox* CheckBoxPrzenumeruj;

    void BitBtnDodajClick(QObject* Sender);
    void BitBtnZapiszClick(QObject* Sender);
    void BitBtnUsunClick(QObject* Sender);
    void BitBtnAnulujClick(QObject* Sender);
    void BitBtnZamknijClick(QObject* Sender);
    void DrukujClick(QObject* Sender);
    void PrzenumerujClick(QObject* Sender);
    void CheckBoxPrzenumerujClick(QObject* Sender);
    void BitBtnSzukajTowaruPodstawowegoClick(QObject* Sender);
    void BitBtnSzukajGrupyClick(QObject* Sender);
    void DBEditSymbolTowaruExit(QObject* Sender);
    void DBGrid1TitleClick(const tz::forms::GridColumn& Column);
    void DBGrid2TitleClick(const tz::forms::GridColumn& Column);
    void DBGrid1DrawColumnCell(tz::forms::DrawCellArgs& Cell);

private:
    QWidget* buildGoods();
    QWidget* buildGroups();
    QWidget* buildDetails();
    QWidget* buildButtons();
};

extern TTowaryPodstawowe* TowaryPodstawowe;

// Gross price of the current basic good from its net price and VAT mark; the row must be in edit or
// insert state, which the caller starts and ends.
void PrzeliczCeneBrutto();

// Links the basic goods to the current group afresh, ordered by that index: link and order are
// dropped first and set again, so the view is built anew even when the index stays the same.
void relinkGoodsToGroups(const QString& indexName);

// Shows the first item of the VAT-mark and unit lists in their boxes (an empty list shows nothing)
// while a good is being added or the group has none; a stored good shows its own mark and unit.
// What the boxes show is not written into the row.
void showFirstVatAndUnit();
