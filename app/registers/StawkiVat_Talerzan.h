#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/Form.h"

// The VAT-rates window with its own table.
class TStawkiVatTalerzan : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TStawkiVatTalerzan(QWidget* owner = nullptr);

    tz::db::Table* TableStawkiVat;
    tz::db::DataSource* DataSourceStawkiVat;
};

extern TStawkiVatTalerzan* StawkiVatTalerzan;
