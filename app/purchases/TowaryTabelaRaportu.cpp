// The review window's side table: creating it and copying the purchase lines in view into it.
#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/TablicaRaportu.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/forms/Messages.h"

namespace {

const QString kTablicaRaportu = QStringLiteral("TowaryRaport");

QString folderTablicyRaportu() {
    return SciezkaDysku + kSideTableDataFolder;
}

void ustawSciezkeDysku() {
    SciezkaDysku = QString(Towary->DyskSystemu->drive()) + QStringLiteral(":\\");
}

} // namespace

void TTowary::TworzTabliceClick(QObject*) {
    ustawSciezkeDysku();
    try {
        // A table object of the action alone: the window's own side-table cursor keeps its settings.
        tz::db::Table nowa;
        nowa.setDatabaseName(folderTablicyRaportu());
        nowa.setTableName(kTablicaRaportu);
        nowa.fieldDefs() = polaTablicyRaportu();
        nowa.indexDefs().clear();
        nowa.createTable();
        // Recorded before it is announced: a table that the parameters row does not know of is not
        // reported as made.
        zapiszCzyJestTablicaRaportu(true);
        tz::forms::showMessage(QStringLiteral("Tablica została utworzona"));
        TworzTablice->setEnabled(false);
    } catch (...) {
        tz::forms::showMessage(QStringLiteral("Błąd tworzenia tablicy "));
        zapiszCzyJestTablicaRaportu(false);
    }
}

// The banner is painted at once: the copy lets no other message through until it ends.
void TTowary::pokazBaner(const QString& tekst) {
    KopiowanieRekordow->setText(tekst);
    KopiowanieRekordow->setVisible(true);
    KopiowanieRekordow->repaint();
}

void TTowary::KopiujClick(QObject*) {
    tz::db::Table& parametry = *ModulDanych1->TableParametry;
    if (!parametry.active())
        parametry.open();
    if (!parametry.fieldByName("Par1").asBoolean()) {
        tz::forms::showMessage(QStringLiteral("Brak Tablicy Raportów"));
        return;
    }
    tz::db::Table& raport = *TableTowaryRaport;
    if (!raport.active()) {
        ustawSciezkeDysku();
        raport.setDatabaseName(folderTablicyRaportu());
        raport.setTableName(kTablicaRaportu);
        raport.open();
    }
    tz::db::Table& towary = *ModulDanych1->TableTowary;
    int skopiowane = 0;
    try {
        tz::db::ControlsSuspended raportWstrzymany(raport);
        // every row goes, as a delete of row after row from the first would leave it, in one statement
        raport.emptyTable();

        tz::db::ControlsSuspended towaryWstrzymane(towary);
        pokazBaner(QStringLiteral("Czekaj  kopiuję"));
        SideTableRows wiersze(raport);
        // the lines in view in its order, read in the file's order: not row by row in the grid's order
        towary.forEachRow(polaTowaruTablicyRaportu(), [&](const std::vector<tz::db::Value>& towar) {
            ++skopiowane;
            wiersze.add(towar);
        });
        // where a walk over the lines would have left the cursor
        towary.last();
    } catch (...) {
        // A copy cut short is no copy: the banner does not stay up as if it were still running.
        KopiowanieRekordow->setVisible(false);
        KopiowanieRekordow->setText(QString());
        throw;
    }
    pokazBaner(QStringLiteral("Skopiowałem ") + QString::number(skopiowane) + QStringLiteral(" rekordów"));
}
