#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <QObject>

// The data module: the connection and the six shared tables, each one cursor seen by every window.
class TModulDanych1 : public QObject {
    Q_OBJECT
public:
    // Connects Database1 through the alias; throws the engine's error when that fails.
    explicit TModulDanych1(QObject* owner = nullptr);

    tz::db::Database* Database1;
    tz::db::Table* TableTowary;
    tz::db::Table* TableDostawcy;
    tz::db::Table* TableTowaryPodstawowe;
    tz::db::Table* TableGrupyTowarow;
    tz::db::Table* TableParametry;
    tz::db::Table* TableWlasciciel;
    tz::db::DataSource* DataSourceTowary;
    tz::db::DataSource* DataSourceDostawcy;
    tz::db::DataSource* DataSourceTowaryPodstawowe;
    tz::db::DataSource* DataSourceGrupyTowarow;
    tz::db::DataSource* DataSourceParametry;
    tz::db::DataSource* DataSourceWlasciciel;

    void TableTowaryFilterRecord(tz::db::Table& DataSet, bool& Accept);
    void TableDostawcyFilterRecord(tz::db::Table& DataSet, bool& Accept);
    void TableGrupyTowarowBeforePost(tz::db::Table& DataSet);
    void TableGrupyTowarowAfterPost(tz::db::Table& DataSet);

private:
    tz::db::Table* table(const char* fileName, tz::db::DataSource*& source);
};

extern TModulDanych1* ModulDanych1;

// The data module's shared tables by what they hold.
tz::db::Table& purchases();
tz::db::Table& suppliers();
tz::db::Table& goods();
tz::db::Table& groups();
tz::db::Table& parameters();
tz::db::Table& restaurants();

// The database name under which the data module's tables reach Database1.
inline const QString kDatabaseName = QStringLiteral("talerzania");
