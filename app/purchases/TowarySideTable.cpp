// The review window's side table: creating it and copying the purchase lines in view into it.
#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/SideTable.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/forms/Messages.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Errors.h"
#include "platform/os/FileSearch.h"
#include "platform/os/Files.h"

namespace {

const QString kSideTableName = QStringLiteral("TowaryRaport");

QString sideTableFolder() {
    return SciezkaDysku + kSideTableDataFolder;
}

void removeFailedTable(const QString& file) {
    try {
        const bool removed = tz::os::deleteFile(file);
        tz::os::deleteFile(file + QStringLiteral("-journal"));
        if (removed)
            tz::os::syncFolderOf(file);
    } catch (const tz::os::IoError&) {
        // gone from the folder as the running system sees it; the failure of the creation is told
    }
}

void takeSystemDriveRoot() {
    SciezkaDysku = QString(Towary->DyskSystemu->drive()) + QStringLiteral(":\\");
}

} // namespace

void TTowary::TworzTabliceClick(QObject*) {
    takeSystemDriveRoot();
    const QString file = sideTableFolder() + u'\\' + kSideTableName + QStringLiteral(".db");
    const bool existed = tz::os::findFirst(file).has_value();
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
    } catch (...) {
        // A table made by a creation that failed would be taken for the side table at the next start.
        if (!existed)
            removeFailedTable(file);
        tz::forms::showMessage(QStringLiteral("Błąd tworzenia tablicy "));
        recordSideTableExists(false);
        return;
    }
    tz::forms::showMessage(QStringLiteral("Tablica została utworzona"));
    TworzTablice->setEnabled(false);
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
