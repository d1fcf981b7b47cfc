/*
 * Builds the program's purchase and supplier tables at bench size from the program's own layouts.
 * TableStore::create lays out each file and its indexes. Raw SQLite then fills the file in one
 * transaction, with generated values chosen by field name or type. Rows are spread evenly over
 * suppliers and over two years of purchase days.
 */
#include "BenchTables.h"

#include "app/data/TableLayouts.h"
#include "platform/db/TableStore.h"

#include <sqlite3.h>

using namespace tz::db;

namespace bench {

namespace {

void exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

void create(const QString& path, const TableLayout& layout) {
    TableStore::create(path, layout.fields, layout.indexes);
}

} // namespace

void createPurchases(const QString& path, int lines, int suppliers) {
    const TableLayout& layout = tableLayout(QStringLiteral("Towary.DB"));
    const FieldDefs& fields = layout.fields;
    create(path, layout);
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // Syncs are turned off because the file is only bench input that is rebuilt if lost.
    exec(db, "PRAGMA synchronous=OFF");
    exec(db, "BEGIN");
    QStringList cols, marks;
    // Starts at 1, so field 0 is left out of the insert and gets its value from the table. The
    // bind index i matches the i-th "?" because both loops start at 1.
    for (int i = 1; i < fields.size(); ++i) {
        cols << TableStore::quote(fields[i].name);
        marks << "?";
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray sql =
        QStringLiteral("INSERT INTO Towary(%1) VALUES(%2)").arg(cols.join(','), marks.join(',')).toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    const double firstDay = 45658; // 1 January 2025
    for (int n = 0; n < lines; ++n) {
        for (int i = 1; i < fields.size(); ++i) {
            const FieldDef& f = fields[i];
            const int col = i;
            if (f.name == "NumerDostawcy")
                sqlite3_bind_int(st, col, 1 + n % suppliers);
            else if (f.name == "DataZakupu")
                sqlite3_bind_double(st, col, firstDay + (n / 7) % 730);
            else if (f.type == FieldType::Alpha) {
                // Text is cut to the field's size; other dates cycle over 365 days, numbers repeat
                // every 1000 lines, and the remaining types alternate 0 and 1.
                const QByteArray text =
                    QStringLiteral("%1 %2").arg(f.name).arg(n % 9973).left(f.size).toUtf8();
                sqlite3_bind_text(st, col, text.constData(), text.size(), SQLITE_TRANSIENT);
            } else if (f.type == FieldType::Number)
                sqlite3_bind_double(st, col, (n % 1000) * 0.37);
            else if (f.type == FieldType::Date)
                sqlite3_bind_double(st, col, firstDay + n % 365);
            else
                sqlite3_bind_int(st, col, n % 2);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

void createSuppliers(const QString& path, int suppliers) {
    create(path, tableLayout(QStringLiteral("Dostawcy.db")));
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    exec(db, "BEGIN");
    for (int i = 1; i <= suppliers; ++i)
        exec(db, QStringLiteral("INSERT INTO Dostawcy(Symbol) VALUES('D%1')").arg(i).toUtf8().constData());
    exec(db, "COMMIT");
    sqlite3_close(db);
}

} // namespace bench
