/*
 * Declares the purchase entry window. It is a form whose public members are the controls its
 * constructor builds and the event handlers bound to them, plus private helpers for building the
 * columns, recomputing values, summing and checking numbers. Two globals go with it: the window
 * pointer and the day of assignment. Every control pointer is set during construction, and
 * handlers are bound only once all controls exist.
 */
#pragma once

#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/DataComboBox.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataText.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/MonthCalendar.h"
#include "platform/forms/StandardControls.h"

#include <QDate>

// The purchase entry window: a day, a supplier, a group and one of its basic goods become one
// purchase line; the supplier's lines of the day are listed beside with their totals.
class TPrzypisywanieTowarow : public tz::forms::Form {
    Q_OBJECT
public:
    // Creates every control member below; none of them may be used before this returns.
    explicit TPrzypisywanieTowarow(QWidget* owner = nullptr);

    // left column
    tz::forms::MonthCalendar* Calendar1;
    tz::forms::Button* PoprzedniMc;
    tz::forms::Button* NastepnyMc;
    tz::forms::Label* LabelM_c_Rok;
    tz::forms::Label* Dzien;
    tz::forms::Button* BitBtn1InformacjaCzyByloPrzepisywanie;
    tz::forms::Button* Odswiez1;
    tz::forms::CheckBox* CheckBoxSumowaniePrzypisanychTowarow;
    tz::forms::Button* BitBtnPrzypiszTowarDostawcy;
    tz::forms::Button* BitBtnUsun;
    tz::forms::Button* BitBtnZamknij1;
    // Read-only list of purchase lines from DataSourceTowary, with number and symbol columns.
    tz::forms::DataGrid* DBGrid4;

    // suppliers, groups and goods
    tz::forms::Button* BitBtnSzukajDostawce;
    tz::forms::Edit* EditSzukajDostawce;
    tz::forms::Button* BitBtnSzukajGrupyTowarow;
    tz::forms::Edit* EditSzukajGrupeTowaru;
    tz::forms::Button* BitBtnSzukajTowarPodstawowy;
    tz::forms::Edit* EditSzukajTowarPodstawowy;
    // Supplier list; the purchase handler copies the supplier from TableDostawcy's current record.
    tz::forms::DataGrid* DBGrid1;
    tz::forms::DataGrid* DBGrid3;
    // Basic goods list; the goods panel's bound editors share its data source.
    tz::forms::DataGrid* DBGrid2;

    // the current purchase line and the totals
    tz::forms::GroupBox* GroupBoxDanePrzypisanegoTowaru;
    // Bound to the current record of DataSourceTowary; the two money fields display with the 0.00
    // format.
    tz::forms::DataText* DBTextIlosc;
    tz::forms::DataText* DBTextJednostkaMiary;
    tz::forms::DataText* DBTextWartoscNetto;
    tz::forms::DataText* DBTextWartoscBrutto;
    // Bound to no field, read-only, bold and navy; they show only text that code sets.
    tz::forms::Edit* EditWartoscCalkowitaNetto;
    tz::forms::Edit* EditWartoscCalkowitaBrutto;
    tz::forms::Button* BitBtn1DodajTowarPodstawowy;
    tz::forms::Button* BitBtnZamknij;

    // goods panel
    tz::forms::CheckBox* CheckBoxBylaFaktura;
    tz::forms::DataEdit* DBEditCenaReferencyjna;
    // Plain text starting at 0. An empty text or a zero quantity stops the purchase, and a stored
    // line resets it to 0.
    tz::forms::Edit* EditIlosc;
    tz::forms::DataComboBox* DBComboBoxJednostkaMiary;
    tz::forms::DataEdit* DBEditCenaNetto;
    tz::forms::Edit* EditWartoscNetto;
    tz::forms::DataComboBox* DBComboBoxVatTyp;
    tz::forms::DataEdit* DBEditCenaBrutto;
    tz::forms::Edit* EditWartoscBrutto;
    tz::forms::Button* Odswiez;
    tz::forms::Label* LabelRabatProcent;
    // Hidden together with its label; its text, 0 at start, becomes each new line's UpustProc.
    tz::forms::Edit* EditRabatProcent;
    QWidget* PanelFiltrujPoGrupie;
    // Lives inside the hidden PanelFiltrujPoGrupie, but its click handler is bound all the same.
    tz::forms::CheckBox* CheckBoxFiltrujPoGrupie;

    void Calendar1Change(QObject* Sender);
    void PoprzedniMcClick(QObject* Sender);
    void NastepnyMcClick(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    // Key handlers take the key by reference together with the modifiers; drawing and title
    // handlers take the cell or the column instead of the sender.
    void DBGrid1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid1KeyPress(QObject* Sender, QChar& Key);
    void DBGrid1KeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid1DrawColumnCell(tz::forms::DrawCellArgs& Cell);
    void DBGrid1TitleClick(const tz::forms::GridColumn& Column);
    void DBGrid3DblClick(QObject* Sender);
    void DBGrid3KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid3KeyPress(QObject* Sender, QChar& Key);
    void DBGrid3KeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid3DrawColumnCell(tz::forms::DrawCellArgs& Cell);
    void DBGrid3TitleClick(const tz::forms::GridColumn& Column);
    void CheckBoxFiltrujPoGrupieClick(QObject* Sender);
    void DBGrid2DblClick(QObject* Sender);
    void DBGrid2KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid2KeyPress(QObject* Sender, QChar& Key);
    void DBGrid2KeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid2ColExit(QObject* Sender);
    void DBGrid2CellClick(const tz::forms::GridColumn& Column);
    void DBGrid2ColEnter(QObject* Sender);
    void DBGrid2DrawColumnCell(tz::forms::DrawCellArgs& Cell);
    void DBGrid2TitleClick(const tz::forms::GridColumn& Column);
    void DBGrid4DrawColumnCell(tz::forms::DrawCellArgs& Cell);
    void DBGrid4TitleClick(const tz::forms::GridColumn& Column);
    void BitBtnSzukajDostawceClick(QObject* Sender);
    void BitBtnSzukajGrupyTowarowClick(QObject* Sender);
    void BitBtnSzukajTowarPodstawowyClick(QObject* Sender);
    void EditIloscChange(QObject* Sender);
    void EditIloscClick(QObject* Sender);
    void EditIloscExit(QObject* Sender);
    void EditRabatProcentChange(QObject* Sender);
    void EditRabatProcentClick(QObject* Sender);
    void EditRabatProcentExit(QObject* Sender);
    void CheckBoxSumowaniePrzypisanychTowarowClick(QObject* Sender);
    void BitBtnPrzypiszTowarDostawcyClick(QObject* Sender);
    void BitBtnUsunClick(QObject* Sender);
    void OdswiezClick(QObject* Sender);
    void Odswiez1Click(QObject* Sender);
    void BitBtn1DodajTowarPodstawowyClick(QObject* Sender);
    void BitBtnZamknij1Click(QObject* Sender);
    void BitBtnZamknijClick(QObject* Sender);

    // The day captions from the calendar's date.
    void showCalendarDay();

private:
    QWidget* buildDayColumn();
    QWidget* buildListsColumn();
    QWidget* buildGoodsColumn();
    QWidget* buildGoodsPanel();
    QWidget* buildPurchaseLine();
    void bindHandlers();

    void PokazCzyByloPrzypisanie();
    // Called by the purchase handler after a stored line, and only while
    // CheckBoxSumowaniePrzypisanychTowarow is ticked.
    void SumujPrzypisaneTowary();
    void KolorCenyReferencyjnej();
    void PrzeliczWartoscNetto();
    // Run by the purchase handler after saveCurrentGood and the empty-quantity check, before the
    // line is appended.
    void PrzeliczWartoscBrutto();

    // Posts the current basic good with its gross price recomputed; nothing when there is none.
    void saveCurrentGood();
    void refilterPurchases();
    void refilterAndSum();
    // A non-empty text that is no number is refused with the message and emptied; true when the
    // text is a number.
    bool acceptNumberText(tz::forms::Edit* edit);
};

// Defined as null beside the window's constructor, which does not set it.
extern TPrzypisywanieTowarow* PrzypisywanieTowarow;

// The day of the last recording or calendar change.
extern QDate DataPrzypisania;
