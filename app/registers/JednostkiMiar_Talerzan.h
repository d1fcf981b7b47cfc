#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/forms/Form.h"

// The units-of-measure window with its own table, opened when the window is created.
class TJednostkiMiarTalerzan : public tz::forms::Form {
    Q_OBJECT
public:
    explicit TJednostkiMiarTalerzan(QWidget* owner = nullptr);

    tz::db::Table* TableJednostkiMiar;
    tz::db::DataSource* DataSourceJednostkiMiar;
};

extern TJednostkiMiarTalerzan* JednostkiMiarTalerzan;
