#include "app/registers/JednostkiMiar_Talerzan.h"

#include "app/data/Modul_Danych1.h"

TJednostkiMiarTalerzan* JednostkiMiarTalerzan = nullptr;

TJednostkiMiarTalerzan::TJednostkiMiarTalerzan(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("JEDNOSTKI MIAR"));
    TableJednostkiMiar = new tz::db::Table(this);
    TableJednostkiMiar->setDatabaseName(kAliasName);
    TableJednostkiMiar->setTableName(QStringLiteral("JednostkiMiar.DB"));
    DataSourceJednostkiMiar = new tz::db::DataSource(this);
    DataSourceJednostkiMiar->setDataSet(TableJednostkiMiar);
    TableJednostkiMiar->open();
}
