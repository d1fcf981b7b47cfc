/*
 * Declares the VAT-rates form. Its fields hold the parts returned by createOwnTableGrid.
 * BitBtn1Click closes the table, and the goods window closes TableStawkiVat through the global
 * pointer.
 */
#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/Form.h"

// The VAT-rates window with its own table.
class TStawkiVatTalerzan : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TStawkiVatTalerzan(QWidget* owner = nullptr);

    tz::db::Table* TableStawkiVat;
    tz::db::DataSource* DataSourceStawkiVat;
    tz::forms::DataNavigator* DBNavigator1;
    tz::forms::DataGrid* DBGrid1;
    tz::forms::Button* BitBtn1;

    void BitBtn1Click(QObject* Sender);
};

extern TStawkiVatTalerzan* StawkiVatTalerzan;
