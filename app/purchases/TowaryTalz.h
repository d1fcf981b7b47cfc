#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DataComboBox.h"
#include "platform/forms/DataEdit.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataText.h"
#include "platform/forms/DatePicker.h"
#include "platform/forms/DriveList.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputHook.h"
#include "platform/forms/MonthCalendar.h"
#include "platform/forms/RadioGroup.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/StandardControls.h"
#include "platform/forms/StringGrid.h"

#include <QFrame>

// The purchase review: the purchases of one supplier or of all suppliers over a chosen period,
// with their totals.
class TTowary : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TTowary(QWidget* owner = nullptr);

    // suppliers and totals
    tz::forms::Edit* EditSzukajDostawcyTowarow;
    tz::forms::Button* BitBtnSzukaj;
    tz::forms::Button* OdswierzanieTablicyDostawcow;
    tz::forms::DataGrid* DBGrid2;
    tz::forms::RadioGroup* RadioGroupDlaDostawcow;
    tz::forms::Label* LabelPodsumowanie;
    tz::forms::Label* LabelSumaNetto;
    tz::forms::Label* LabelSumaVat;
    tz::forms::Label* LabelSumaBrutto;
    tz::forms::Edit* EditSumaNetto;
    tz::forms::Edit* EditSumaVat;
    tz::forms::Edit* EditSumaBrutto;
    tz::forms::Button* BitBtnZamknij;

    // period
    tz::forms::GroupBox* GroupBoxWybierzOkres;
    tz::forms::ComboBox* ComboBoxWybierzOkres;
    tz::forms::ComboBox* ComboBoxMiesiace;
    tz::forms::Label* LabelDataPocz;
    tz::forms::DatePicker* DateTimePickerDataPocz;
    tz::forms::Label* LabelZnak;
    tz::forms::Label* LabelDataKon;
    tz::forms::DatePicker* DateTimePickerDataKon;
    tz::forms::SpeedButton* PoprzedniMc;
    tz::forms::SpeedButton* NastepnyMc;
    tz::forms::Label* LabelM_c_Rok;
    tz::forms::Label* Dzien;
    tz::forms::MonthCalendar* Calendar1;
    tz::forms::Label* LabelLiczbaRekorow;

    // purchase lines
    tz::forms::DataGrid* DBGrid1;
    tz::forms::Label* LabelNumerKolejny;
    tz::forms::DataText* DBTextNumerKol;
    QFrame* Panel1;
    tz::forms::Label* LabelCenaNetto;
    tz::forms::DataEdit* DBEditCenaNetto;
    tz::forms::Label* LabelVatTyp;
    tz::forms::DataComboBox* DBComboBoxVatTyp;
    tz::forms::Label* LabelCenaBrutto;
    tz::forms::DataEdit* DBEditCenaBrutto;
    tz::forms::Label* LabelIlosc;
    tz::forms::DataEdit* DBEditIlosc;
    tz::forms::Label* LabelJednostkaMiary;
    tz::forms::DataComboBox* DBComboBoxJednostkaMiary;
    tz::forms::Label* LabelWartoscBrutto;
    tz::forms::DataEdit* DBEditWartoscBrutto;
    tz::forms::Label* LabelData;
    tz::forms::DataEdit* DBEditData;
    tz::forms::Label* LabelCenaReferencyjna;
    tz::forms::DataEdit* DBEditCenaReferencyjna;
    tz::forms::Button* BitBtnPrzeliczPowtornie;
    tz::forms::Button* BitBtnPoprawVat_Brutto;
    tz::forms::Button* SumujZaznaczonyTowar;
    QFrame* Panel7;
    tz::forms::StringGrid* StringGrid1;

    // side table and printing
    QFrame* Panel5;
    tz::forms::Button* Kopiuj;
    tz::forms::Button* TworzTablice;
    tz::forms::Button* KopiowanieRekordow;
    tz::forms::Button* BitBtnDrukuj1;
    tz::forms::Button* BitBtnDrukuj;
    tz::forms::Button* BitBtnDrukuj2;
    QFrame* Panel6;
    tz::forms::RadioGroup* RadioGroupCzcionka;
    tz::db::Table* TableTowaryRaport;
    tz::db::DataSource* DataSourceTowaryRaport;
    tz::forms::DriveList* DyskSystemu;

    // The data module is created after this window: its controls are bound to the module's data
    // sources once it exists.
    void bindDataModule();

    // The period kind: the position picked in the period list, -1 when none is.
    int RodzajOkresu() const { return ComboBoxWybierzOkres->itemIndex(); }

    // period
    void ComboBoxWybierzOkresChange(QObject* Sender);
    void ComboBoxWybierzOkresClick(QObject* Sender);
    void ComboBoxMiesiaceChange(QObject* Sender);
    void DateTimePickerDataPoczChange(QObject* Sender);
    void DateTimePickerDataKonChange(QObject* Sender);
    void Calendar1Change(QObject* Sender);
    void PoprzedniMcClick(QObject* Sender);
    void NastepnyMcClick(QObject* Sender);

    // supplier mode and totals
    void RadioGroupDlaDostawcowClick(QObject* Sender);
    void BitBtnSzukajClick(QObject* Sender);
    void OdswierzanieTablicyDostawcowClick(QObject* Sender);
    void DBGrid2DblClick(QObject* Sender);
    void DBGrid2KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid2KeyPress(QObject* Sender, QChar& Key);
    void DBGrid2KeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid2ColExit(QObject* Sender);
    void BitBtnZamknijClick(QObject* Sender);

    // The calendar's day as "d mmmm, yyyy" and its weekday above the calendar.
    void showCalendarCaptions();
    // The calendar as the input of the period (window colour) or out of use (dark).
    void enableCalendar(bool on);
    // Shows the month list, or the range pickers with their labels, or neither.
    void setPeriodInputsVisible(bool months, bool range);
    // Background of the supplier grid's number, symbol and net-total columns.
    void colourSupplierColumns(const QColor& colour);

    // In supplier mode: sums the view, stores the sums in the supplier's row and shows them.
    void SumujWybranegoDostawce();
    // In supplier mode: the same for every supplier in turn; ends on the first supplier.
    void SumujWszystkichDostawcow();
    // Without a supplier link: sums the whole view and shows the sums, storing nothing.
    void SumujWszystkieTowary();

    // side table and printing
    void TworzTabliceClick(QObject* Sender);
    void KopiujClick(QObject* Sender);
    void BitBtnDrukujClick(QObject* Sender);
    void BitBtnDrukuj1Click(QObject* Sender);
    void BitBtnDrukuj2Click(QObject* Sender);
    // Sums and stores every supplier's totals for the period; leaves the purchase table linked to
    // the suppliers and the supplier table past its last row.
    void PrzeliczSumyDostawcow();

    // recalculation of purchase values
    void BitBtnPrzeliczPowtornieClick(QObject* Sender);
    void BitBtnPoprawVat_BruttoClick(QObject* Sender);

    // purchase grid, sum of the marked good, mouse wheel
    void DBGrid1DrawColumnCell(tz::forms::DrawCellArgs& Cell);
    void DBGrid1CellClick(const tz::forms::GridColumn& Column);
    void DBGrid1ColEnter(QObject* Sender);
    void DBGrid1ColExit(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    void DBGrid1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid1KeyPress(QObject* Sender, QChar& Key);
    void DBGrid1KeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid1Enter(QObject* Sender);
    void DBGrid1Exit(QObject* Sender);
    void DBGrid1TitleClick(const tz::forms::GridColumn& Column);
    void SumujZaznaczonyTowarClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    // Every wheel turn of the program becomes one Up (away from the user) or Down key press.
    void ScrollMouse(tz::forms::InputMessage& Msg, bool& Handled);

private:
    void bindLineHandlers();

private:
    QWidget* buildSuppliers();
    QWidget* buildPeriod();
    QWidget* buildTotals();
    QWidget* buildLineEdits();
    QWidget* buildMarkedSum();
    QWidget* buildSideTableAndPrint();
    void buildPurchaseGrid();
    void bindHandlers();

    void applyPeriod(bool filtered);
    void showRecordCount();
    void showPeriodDone();
    void linkPurchasesToSupplier();
    // The items of RadioGroupDlaDostawcow; no item chosen gives a value outside them.
    enum Mode : int { SelectedSupplier, AllSuppliers };
    Mode mode() const { return static_cast<Mode>(RadioGroupDlaDostawcow->itemIndex()); }
    void sumView(double& net, double& vat, double& gross);
    void showSums(double net, double vat, double gross);
    void sumAndStoreCurrentSupplier();

    // side table and printing
    void bindSideTableAndPrint();
    void showBanner(const QString& text);
};

extern TTowary* Towary;

// Root of the drive that was current at start-up: letter, colon, backslash.
extern QString SciezkaDysku;
// The period the review shows, both bounds inclusive, as day numbers.
extern double DataOkresuOd;
extern double DataOkresuDo;
