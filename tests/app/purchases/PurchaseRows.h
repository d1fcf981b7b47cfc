#pragma once

#include "platform/db/Table.h"

#include <QDate>
#include <QStringList>
#include <optional>

// A purchase line for the purge tests: its name, supplier and purchase day (none: an empty date).
struct PurchaseRow {
    QString name;
    std::optional<QDate> day;
    int supplier = 1;
};

// Appends the lines to the data module's purchase table (opened when closed) and flushes them.
void storePurchases(const QList<PurchaseRow>& rows);

// Names of the lines the table shows, sorted.
QStringList purchaseNames(tz::db::Table& table);

// Every field of every line of the file, in the order of Numer; read through a cursor of its own.
QStringList purchaseFileContents();
