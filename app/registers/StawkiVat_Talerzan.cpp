#include "app/registers/StawkiVat_Talerzan.h"

#include "app/data/Modul_Danych1.h"

TStawkiVatTalerzan* StawkiVatTalerzan = nullptr;

TStawkiVatTalerzan::TStawkiVatTalerzan(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("STAWKI VAT"));
    TableStawkiVat = new tz::db::Table(this);
    TableStawkiVat->setDatabaseName(kAliasName);
    TableStawkiVat->setTableName(QStringLiteral("StawkiVat.db"));
    DataSourceStawkiVat = new tz::db::DataSource(this);
    DataSourceStawkiVat->setDataSet(TableStawkiVat);
}
