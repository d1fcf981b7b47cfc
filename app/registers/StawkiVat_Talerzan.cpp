#include "app/registers/StawkiVat_Talerzan.h"

#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/registers/RegisterGridWindow.h"
#include "app/windows/WindowParts.h"

TStawkiVatTalerzan* StawkiVatTalerzan = nullptr;

TStawkiVatTalerzan::TStawkiVatTalerzan(QWidget* owner) : tz::forms::Form(owner) {
    setWindowTitle(QStringLiteral("STAWKI VAT"));
    setFont(windowFont());
    TableStawkiVat = new tz::db::Table(this);
    TableStawkiVat->setDatabaseName(kAliasName);
    TableStawkiVat->setTableName(QStringLiteral("StawkiVat.db"));
    DataSourceStawkiVat = new tz::db::DataSource(this);
    DataSourceStawkiVat->setDataSet(TableStawkiVat);

    DBNavigator1 = new tz::forms::DataNavigator(this);
    DBNavigator1->setDataSource(DataSourceStawkiVat);
    showEditingButtonsOnly(*DBNavigator1);

    DBGrid1 = new tz::forms::DataGrid(this);
    DBGrid1->setDataSource(DataSourceStawkiVat);
    DBGrid1->setColumns(
        {maroonTitledColumn(QStringLiteral("VatOznaczenie"), QStringLiteral("VAT"), 70),
         maroonTitledColumn(QStringLiteral("StawkaLiczba"), QStringLiteral("Stawka VAT"), 90),
         maroonTitledColumn(QStringLiteral("OpisStawki"), QStringLiteral("Opis stawki VAT"), 240)});

    BitBtn1 = hintedButton(QStringLiteral("&Wyjście"),
                           QStringLiteral("Zamknięcie i opuszczenie formatki VAT-u"), this);
    BitBtn1->onClick.bind(this, &TStawkiVatTalerzan::BitBtn1Click);

    layOutRegisterGridWindow(*this, *DBNavigator1, *DBGrid1, *BitBtn1);
    resize(450, 330);
}

void TStawkiVatTalerzan::BitBtn1Click(QObject*) {
    TableStawkiVat->close();
    close();
}
