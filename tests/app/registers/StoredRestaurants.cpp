/*
 * Builds each line by joining Symbol, NrKolejny, Aktywny and AktywnyString with single spaces, so
 * a row A with no number, a tick and TAK reads "A - True TAK".
 */
#include "tests/app/registers/StoredRestaurants.h"

#include "platform/db/Table.h"

QStringList storedRestaurants(const QString& dataFolder) {
    tz::db::Table other;
    other.setDatabaseName(dataFolder);
    other.setTableName("Wlasciciel.DB");
    other.open();
    QStringList rows;
    auto text = [&](const char* field) {
        const tz::db::Value v = other.fieldValue(field);
        return v.isNull() ? QString("-") : v.toString();
    };
    for (; !other.eof(); other.next())
        rows << QStringList{text("Symbol"), text("NrKolejny"), text("Aktywny"), text("AktywnyString")}.join(
            ' ');
    return rows;
}
