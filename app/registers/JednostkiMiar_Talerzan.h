/*
 * Declares the units-of-measure form: a table and data source under a navigator and grid, with a
 * Zamknij button. The goods window uses the global pointer to close TableJednostkiMiar when it
 * exits.
 */
#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/Button.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataNavigator.h"
#include "platform/forms/Form.h"

// The units-of-measure window with its own table, opened when the window is created.
class TJednostkiMiarTalerzan : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TJednostkiMiarTalerzan(QWidget* owner = nullptr);

    tz::db::Table* TableJednostkiMiar;
    tz::db::DataSource* DataSourceJednostkiMiar;
    tz::forms::DataNavigator* DBNavigator1;
    tz::forms::DataGrid* DBGrid1;
    tz::forms::Button* Zamknij;

    void ZamknijClick(QObject* Sender);
};

extern TJednostkiMiarTalerzan* JednostkiMiarTalerzan;
