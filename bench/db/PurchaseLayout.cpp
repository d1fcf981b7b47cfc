/*
 * Describes a 50-field purchase table and its indexes in code, then builds and fills it, and a
 * supplier table of numbered symbols, through raw SQLite. purchaseFields and purchaseIndexes feed
 * TableStore::create, which lays out the file. The insert then binds every field after the first,
 * choosing each value by the field's name or type. So the generated data follows the order and the
 * types of the list.
 */
#include "PurchaseLayout.h"

#include "platform/db/TableStore.h"

#include <sqlite3.h>

using namespace tz::db;

namespace bench {

// The order matters: the insert binds fields by position, and Numer, the AutoInc field, must stay
// first because the fill skips field 0. The Alpha sizes limit the generated text, so "Nazwa 42"
// fits its 100 characters while VatTyp keeps at most 10.
FieldDefs purchaseFields() {
    using T = FieldType;
    return {{"Numer", T::AutoInc},
            {"NumerPodstawowy", T::Integer},
            {"Nazwa", T::Alpha, 100},
            {"Symbol", T::Alpha, 50},
            {"Grupa", T::Alpha, 40},
            {"TypTowaru", T::Alpha, 40},
            {"NumerGrupy", T::Integer},
            {"Indeks", T::Alpha, 30},
            {"Indeks1", T::Alpha, 30},
            {"CenaNetto", T::Number},
            {"CenaBrutto", T::Number},
            {"Vat", T::Number},
            {"VatTyp", T::Alpha, 10},
            {"Marza", T::Number},
            {"MarzaProc", T::Number},
            {"CenaNettoMarza", T::Number},
            {"CenaBruttoMarza", T::Number},
            {"Ilosc", T::Number},
            {"JednostkaMiary", T::Alpha, 15},
            {"Przelicznik", T::Number},
            {"DataZakupu", T::Date},
            {"DataWaznosci", T::Date},
            {"DataSprzedazy", T::Date},
            {"Pochodzenie", T::Alpha, 40},
            {"Dostawca", T::Alpha, 120},
            {"SymbolDostawcy", T::Alpha, 20},
            {"NumerDostawcy", T::Integer},
            {"Upust", T::Number},
            {"WartoscNetto", T::Number},
            {"WartoscBrutto", T::Number},
            {"UpustProc", T::Number},
            {"WartoscVat", T::Number},
            {"CzyBylaFaktura", T::Logical},
            {"CenaReferencyjna", T::Number},
            {"Par1", T::Logical},
            {"Par2", T::Logical},
            {"Par3", T::Logical},
            {"Par4", T::Logical},
            {"Par5", T::Logical},
            {"Par6", T::Number},
            {"Par7", T::Number},
            {"Par8", T::Integer},
            {"Par9", T::Alpha, 25},
            {"Par10", T::Alpha, 50},
            {"DataZakupuString", T::Alpha, 25},
            {"DataWaznosciString", T::Alpha, 25},
            {"JakaCenaRef", T::Alpha, 10},
            {"RestauracjaNumer", T::Integer},
            {"CzyBylaFakturaString", T::Alpha, 10},
            {"RestauracjaSymbol", T::Alpha, 40}};
}

// The first entry, with an empty name and the flag set, is over Numer. The named ones order by
// supplier with symbol, by supplier with purchase date, by supplier alone, and by symbol alone.
IndexDefs purchaseIndexes() {
    return {{"", {"Numer"}, true},
            {"NrDostawcySymbolInd", {"NumerDostawcy", "Symbol"}},
            {"NrDostawcyDataZakupuInd", {"NumerDostawcy", "DataZakupu"}},
            {"NumerDostawcyInd", {"NumerDostawcy"}},
            {"SymbolInd", {"Symbol"}}};
}

namespace {

void exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

} // namespace

void createPurchases(const QString& path, int lines, int suppliers) {
    // Taken once as a local copy, so the layout passed to create and the list the binds walk are
    // the same.
    const FieldDefs fields = purchaseFields();
    TableStore::create(path, fields, purchaseIndexes());
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // Syncs are turned off because this file is only bench input; a single transaction holds every
    // line.
    exec(db, "PRAGMA synchronous=OFF");
    exec(db, "BEGIN");
    QStringList cols, marks;
    // Field 0 is left out, and the bind index i matches the i-th "?" because both loops start at
    // 1.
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
                // Text is cut to the field's size. Other dates cycle over 365 days, numbers repeat
                // every 1000 lines, and the remaining fields alternate 0 and 1.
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
    // The supplier table has two fields, Numer and Symbol. Only Symbol is inserted, as D1 to Dn,
    // so Numer comes from the table.
    TableStore::create(path, {{"Numer", FieldType::AutoInc}, {"Symbol", FieldType::Alpha, 40}},
                       {{"", {"Numer"}, true}});
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    exec(db, "BEGIN");
    for (int i = 1; i <= suppliers; ++i)
        exec(db, QStringLiteral("INSERT INTO Dostawcy(Symbol) VALUES('D%1')").arg(i).toUtf8().constData());
    exec(db, "COMMIT");
    sqlite3_close(db);
}

} // namespace bench
