#include "tests/app/support/StoredNumbers.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

QStringList columnsOf(sqlite3* db, const QByteArray& table) {
    QStringList columns;
    sqlite3_stmt* st = nullptr;
    // Column 1 of a table_info row is the column name; a failed prepare leaves the list empty.
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(\"" + table + "\")", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return columns;
}

bool holdsNonFinite(sqlite3* db, const QByteArray& table, const QString& column) {
    // SQLite keeps an infinity as a REAL beyond every finite double and turns NaN into NULL
    const QByteArray sql = "SELECT 1 FROM \"" + table + "\" WHERE typeof(\"" + column.toUtf8() +
                           "\")='real' AND abs(\"" + column.toUtf8() + "\") > 1.7976931348623157e308 LIMIT 1";
    sqlite3_stmt* st = nullptr;
    // The probe is true only when a row came back, so a failed prepare counts as no infinity
    // found.
    const bool found = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK &&
                       sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

} // namespace

QStringList nonFiniteNumbers(const QString& folder) {
    QStringList found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.db", "*.DB"}, QDir::Files)) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(dir.filePath(name)).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
            // Towary.DB gives the table name Towary, so the file and its table must share a name.
            const QByteArray table = QFileInfo(name).completeBaseName().toUtf8();
            for (const QString& column : columnsOf(db, table))
                if (holdsNonFinite(db, table, column))
                    found << name + u'.' + column;
        }
        sqlite3_close(db);
    }
    return found;
}
