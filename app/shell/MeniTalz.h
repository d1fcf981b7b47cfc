#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/SpeedButton.h"

#include <QFrame>
#include <QMenuBar>

// The main window: the row of picture buttons and the menu from which every window is reached.
class TMeni : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TMeni(QWidget* owner = nullptr);

    QFrame* Panel1;
    tz::forms::SpeedButton* SpeedButtonTowary;
    tz::forms::SpeedButton* SpeedButtonDostawcy;
    tz::forms::SpeedButton* SpeedButtonPowiazania;
    tz::forms::SpeedButton* SpeedButtonTowaryDostawcy;
    tz::forms::SpeedButton* SpeedButtonKopia;
    tz::forms::SpeedButton* SpeedButtonZamknij;

    QMenuBar* MainMenu1;
    QMenu* System1;
    tz::forms::MenuItem* Parametry1;
    QMenu* Archiwizacja1;
    tz::forms::MenuItem* Kopiadanych1;
    tz::forms::MenuItem* Odtwarzaniedanychzarchiwum1;
    tz::forms::MenuItem* Usuwanietowarwzlatpoprzednich;
    tz::forms::MenuItem* Wyjciezprogramu1;
    QMenu* Raporty1;
    QMenu* Wprowad1;
    tz::forms::MenuItem* Grupytowarw1;
    tz::forms::MenuItem* Restauracje1;
    tz::forms::MenuItem* Jednostkimiar1;
    tz::forms::MenuItem* StawkiVAT1;

    void SpeedButtonTowaryClick(QObject* Sender);
    void SpeedButtonDostawcyClick(QObject* Sender);
    void SpeedButtonPowiazaniaClick(QObject* Sender);
    void SpeedButtonTowaryDostawcyClick(QObject* Sender);
    void SpeedButtonKopiaClick(QObject* Sender);
    void Kopiadanych1Click(QObject* Sender);
    void Odtwarzaniedanychzarchiwum1Click(QObject* Sender);
    void Parametry1Click(QObject* Sender);
    void UsuwanietowarwzlatpoprzednichClick(QObject* Sender);
    void Grupytowarw1Click(QObject* Sender);
    void Restauracje1Click(QObject* Sender);
    void Jednostkimiar1Click(QObject* Sender);
    void StawkiVAT1Click(QObject* Sender);
    void SpeedButtonZamknijClick(QObject* Sender);
    void Wyjciezprogramu1Click(QObject* Sender);

private:
    tz::forms::SpeedButton* speedButton(const QString& caption, const QString& hint, const QIcon& picture);
    tz::forms::MenuItem* menuItem(QMenu* menu, const QString& caption, const QString& hint);
};

extern TMeni* Meni;

// The print flag: exactly 1 while the supplier-value report runs.
extern unsigned char TylkoDostawcyZZakupami;

// Looks for the side table on the start-up drive and records the answer in the parameters row.
void SprawdzTabeleRaportu();
