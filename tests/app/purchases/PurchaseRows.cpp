/*
 * Test helpers for purchase lines: one appends lines to the data module's Towary table through its
 * cursor, one reads the sorted Nazwa values of any table, and one dumps every field of the
 * Towary.DB file through a separate cursor.
 */
#include "tests/app/purchases/PurchaseRows.h"

#include "app/data/Modul_Danych1.h"

void storePurchases(const QList<PurchaseRow>& rows) {
    tz::db::Table& purchases = *ModulDanych1->TableTowary;
    purchases.open();
    for (const PurchaseRow& row : rows) {
        purchases.append();
        // Nazwa and Symbol both receive the row's name.
        purchases.setFieldValue("Nazwa", row.name);
        purchases.setFieldValue("Symbol", row.name);
        purchases.setFieldValue("NumerDostawcy", row.supplier);
        // Every stored line gets the same Ilosc of 2.5.
        purchases.setFieldValue("Ilosc", 2.5);
        // Without a day, DataZakupu is never set, so the line keeps an empty date.
        if (row.day)
            purchases.setFieldValue("DataZakupu", tz::db::Value::date(*row.day));
        purchases.post();
    }
    // The flush runs once, after every line has been posted.
    purchases.flush();
}

QStringList purchaseNames(tz::db::Table& table) {
    QStringList names;
    // The walk starts at first(), so it covers every line the table shows and leaves the cursor at
    // eof.
    for (table.first(); !table.eof(); table.next())
        names << table.fieldValue("Nazwa").toString();
    names.sort();
    return names;
}

QStringList purchaseFileContents() {
    tz::db::Table reader;
    reader.setDatabaseName(kDatabaseName);
    reader.setTableName(QStringLiteral("Towary.DB"));
    reader.open();
    QStringList rows;
    for (reader.first(); !reader.eof(); reader.next()) {
        QStringList fields;
        for (int i = 0; i < reader.fieldCount(); ++i) {
            const tz::db::Value v = reader.field(i).value();
            // A null field is written as "(null)", which keeps it apart from a field that holds
            // text.
            fields << (v.isNull() ? QStringLiteral("(null)") : v.toString());
        }
        // The fields of one line are joined by '|', giving one string per line.
        rows << fields.join(u'|');
    }
    return rows;
}
