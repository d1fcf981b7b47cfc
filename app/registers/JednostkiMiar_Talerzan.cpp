#include "app/registers/JednostkiMiar_Talerzan.h"

#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/registers/RegisterGridWindow.h"
#include "app/windows/WindowParts.h"

TJednostkiMiarTalerzan* JednostkiMiarTalerzan = nullptr;

TJednostkiMiarTalerzan::TJednostkiMiarTalerzan(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("JEDNOSTKI MIAR"));
    setFont(windowFont());
    TableJednostkiMiar = new tz::db::Table(this);
    TableJednostkiMiar->setDatabaseName(kAliasName);
    TableJednostkiMiar->setTableName(QStringLiteral("JednostkiMiar.DB"));
    DataSourceJednostkiMiar = new tz::db::DataSource(this);
    DataSourceJednostkiMiar->setDataSet(TableJednostkiMiar);

    DBNavigator1 = new tz::forms::DataNavigator(this);
    DBNavigator1->setDataSource(DataSourceJednostkiMiar);
    showEditingButtonsOnly(*DBNavigator1);

    DBGrid1 = new tz::forms::DataGrid(this);
    DBGrid1->setDataSource(DataSourceJednostkiMiar);
    DBGrid1->setColumns(
        {maroonTitledColumn(QStringLiteral("Jednostka"), QString(), 90),
         maroonTitledColumn(QStringLiteral("OpisJednostki"), QStringLiteral("Opis jednostki miar"), 260)});

    Zamknij = hintedButton(QStringLiteral("&Wyjście"),
                           QStringLiteral("Zamknięcie i opuszczenie formatki jednostek miar"), this);
    Zamknij->onClick.bind(this, &TJednostkiMiarTalerzan::ZamknijClick);

    layOutRegisterGridWindow(*this, *DBNavigator1, *DBGrid1, *Zamknij);
    resize(400, 330);

    TableJednostkiMiar->open();
}

void TJednostkiMiarTalerzan::ZamknijClick(QObject*) {
    TableJednostkiMiar->close();
    close();
}
