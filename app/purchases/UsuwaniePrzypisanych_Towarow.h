#pragma once

#include "platform/forms/Button.h"
#include "platform/forms/Edit.h"
#include "platform/forms/Form.h"
#include "platform/forms/RadioGroup.h"
#include "platform/forms/StandardControls.h"

struct PurgeRange;

// Deletes the purchase lines of past periods and packs the purchase table; opened modally by the
// main window, which prepares its controls.
class TUsuwaniePrzypisanychTowarow : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TUsuwaniePrzypisanychTowarow(QWidget* owner = nullptr);

    tz::forms::Label* LabelAktualnyRok;
    tz::forms::Label* LabelInformacja_Uwaga;
    tz::forms::Memo* Memo1;
    tz::forms::RadioGroup* RadioGroupUsunTowary;
    tz::forms::Label* LabelWybranyRok;
    tz::forms::SpinEdit* SpinEditWybranyRok;
    tz::forms::Label* LabelIloscWszystkichRekordow;
    tz::forms::Edit* EditIloscRekordow;
    tz::forms::Label* LabelNajstarszyRokZapisow;
    tz::forms::Edit* EditNajstarszyRok;
    tz::forms::Button* UsuwamTowary;
    tz::forms::Label* LabelIleUsunalem;
    tz::forms::Button* PakowanieTablicy;
    tz::forms::Button* Usuwanie;
    tz::forms::Button* Anuluj;
    tz::forms::Button* Zamknij;

    void RadioGroupUsunTowaryClick(QObject* Sender);
    void UsuwanieClick(QObject* Sender);
    void PakowanieTablicyClick(QObject* Sender);
    void AnulujClick(QObject* Sender);
    void ZamknijClick(QObject* Sender);

private:
    QLayout* createChoiceRow();
    QLayout* createCountsGrid();
    QLayout* createButtonRow();
    tz::forms::Button* button(const QString& caption);
    void showBanner(const QString& text);
    void leave();
    int deletePurchasesIn(const PurgeRange& range);
};

extern TUsuwaniePrzypisanychTowarow* UsuwaniePrzypisanychTowarow;

// Rebuilds the purchase table's file without the space of deleted rows. The table is reopened
// shared at its first row, also after a failure, when the file lets it; errors reach the caller.
void PakujTabeleTowary();
