// The review window's side table: creating it and copying the purchase lines in view into it.
#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/SideTable.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/forms/Messages.h"

namespace {

const QString kSideTableName = QStringLiteral("TowaryRaport");

QString sideTableFolder() {
    return SciezkaDysku + kSideTableDataFolder;
}

void takeSystemDriveRoot() {
    SciezkaDysku = QString(Towary->DyskSystemu->drive()) + QStringLiteral(":\\");
}

} // namespace

void TTowary::TworzTabliceClick(QObject*) {
    takeSystemDriveRoot();
    try {
        // A table object of the action alone: the window's own side-table cursor keeps its settings.
        tz::db::Table created;
        created.setDatabaseName(sideTableFolder());
        created.setTableName(kSideTableName);
        created.fieldDefs() = sideTableFields();
        created.indexDefs().clear();
        created.createTable();
        // Recorded before it is announced: a table that the parameters row does not know of is not
        // reported as made.
        recordSideTableExists(true);
        tz::forms::showMessage(QStringLiteral("Tablica została utworzona"));
        TworzTablice->setEnabled(false);
    } catch (...) {
        tz::forms::showMessage(QStringLiteral("Błąd tworzenia tablicy "));
        recordSideTableExists(false);
    }
}

// The banner is painted at once: the copy lets no other message through until it ends.
void TTowary::showBanner(const QString& text) {
    KopiowanieRekordow->setText(text);
    KopiowanieRekordow->setVisible(true);
    KopiowanieRekordow->repaint();
}

void TTowary::KopiujClick(QObject*) {
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    if (!parameters.active())
        parameters.open();
    if (!parameters.fieldByName("Par1").asBoolean()) {
        tz::forms::showMessage(QStringLiteral("Brak Tablicy Raportów"));
        return;
    }
    tz::db::Table& sideTable = *TableTowaryRaport;
    if (!sideTable.active()) {
        takeSystemDriveRoot();
        sideTable.setDatabaseName(sideTableFolder());
        sideTable.setTableName(kSideTableName);
        sideTable.open();
    }
    tz::db::Table& purchaseTable = *ModulDanych1->TableTowary;
    int copied = 0;
    try {
        tz::db::ControlsSuspended sideTableSuspended(sideTable);
        // every row goes, as a delete of row after row from the first would leave it, in one statement
        sideTable.emptyTable();

        tz::db::ControlsSuspended purchasesSuspended(purchaseTable);
        showBanner(QStringLiteral("Czekaj  kopiuję"));
        SideTableRows rows(sideTable);
        // the lines in view in its order, read in the file's order: not row by row in the grid's order
        purchaseTable.forEachRow(purchaseFieldsOfSideTable(), [&](const std::vector<tz::db::Value>& line) {
            ++copied;
            rows.add(line);
        });
        // where a walk over the lines would have left the cursor
        purchaseTable.last();
    } catch (...) {
        // A copy cut short is no copy: the banner does not stay up as if it were still running.
        KopiowanieRekordow->setVisible(false);
        KopiowanieRekordow->setText(QString());
        throw;
    }
    // the count tells the user the lines are there, so they are committed before it shows
    sideTable.flush();
    showBanner(QStringLiteral("Skopiowałem ") + QString::number(copied) + QStringLiteral(" rekordów"));
}
