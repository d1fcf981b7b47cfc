/*
 * Times raw SQLite statements on the same table files the program works on. Each RawStatements
 * method opens its own Connection on a file of the folder, attaching a second file where a
 * statement spans two. The open and the attach happen before the clock starts, so only the
 * statement is timed. Queries are stepped to their last row with every column read, while changes
 * run as a single exec that includes their commit.
 */
#include "RawStatements.h"

#include "platform/os/DayNumber.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

class Connection {
public:
    // A failed open throws. The negative cache size is in kibibytes, 32 MiB here.
    explicit Connection(const QString& path) {
        if (sqlite3_open(QFile::encodeName(path).constData(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path.toStdString());
        run("PRAGMA journal_mode=DELETE");
        run("PRAGMA synchronous=FULL");
        run("PRAGMA cache_size=-32768"); // the engine's own page cache
    }
    ~Connection() { sqlite3_close(db_); }

    void run(const QString& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(text + " in " + sql.toStdString());
        }
    }

    // Steps through every row, reading every column as the program's cursor would show it.
    int readAll(const QString& sql, double from, double to, int third = 0) {
        // ?1 and ?2 take the period's day numbers, and ?3 takes the supplier only when one is
        // given; left unbound, ?3 stays NULL.
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_bind_double(st, 1, from);
        sqlite3_bind_double(st, 2, to);
        if (third)
            sqlite3_bind_int(st, 3, third);
        int rows = 0;
        double sink = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            // Text is decoded into a QString and everything else is read as a double, with the
            // results summed into sink.
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    sink += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                              sqlite3_column_bytes(st, c))
                                .size();
                else
                    sink += sqlite3_column_double(st, c);
        }
        sqlite3_finalize(st);
        // Ties the result to sink, so the reads are not dropped as unused; the count is negated
        // only if sink equals -1.
        return sink == -1 ? -rows : rows;
    }

private:
    sqlite3* db_ = nullptr;
};

double day(const QDate& d) {
    return tz::os::toDayNumber(d);
}

// Writes the day numbers into the SQL text, for statements run through exec, which take no bound
// values.
QString between(const QDate& from, const QDate& to) {
    return QStringLiteral("DataZakupu BETWEEN %1 AND %2").arg(day(from)).arg(day(to));
}

template <class Work> double timed(Work work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e9;
}

struct Attached {
    QString file, schema;
};

// One change on a table file of the folder, another file of it attached first where one is named.
RawFigure changeIn(const QString& folder, const QString& file, const QString& sql,
                   const Attached& attached = {}) {
    Connection c(folder + u'/' + file);
    if (!attached.file.isEmpty())
        c.run(QStringLiteral("ATTACH '%1/%2' AS %3").arg(folder, attached.file, attached.schema));
    return {timed([&] { c.run(sql); }), sql};
}

// Every row of a query over the purchase lines of a period, read.
RawFigure rowsIn(const QString& folder, const QString& sql, const QDate& from, const QDate& to) {
    Connection c(folder + QStringLiteral("/Towary.DB"));
    return {timed([&] { c.readAll(sql, day(from), day(to)); }), sql};
}

} // namespace

// Runs the three queries of one supplier's day, both period ends on that day; the figure is their
// total time, and the statement is all three joined.
RawFigure RawStatements::entryDay(int supplier, const QDate& d) const {
    Connection c(folder_ + QStringLiteral("/Towary.DB"));
    const QStringList sql{
        QStringLiteral("SELECT * FROM Towary WHERE NumerDostawcy=?3 AND DataZakupu BETWEEN ?1 AND ?2 "
                       "ORDER BY NumerDostawcy"),
        QStringLiteral("SELECT 1 FROM Towary WHERE DataZakupu BETWEEN ?1 AND ?2 LIMIT 1"),
        QStringLiteral("SELECT sum(WartoscNetto), sum(WartoscBrutto) FROM Towary WHERE NumerDostawcy=?3 AND "
                       "DataZakupu BETWEEN ?1 AND ?2")};
    const double seconds = timed([&] {
        for (const QString& s : sql)
            c.readAll(s, day(d), day(d), supplier);
    });
    return {seconds, sql.join(QStringLiteral("; "))};
}

// Fills a missing NumerPodstawowy with the smallest Numer of a basic good with the same Symbol, IS
// also matching NULL symbols. It then recomputes the values: CenaNetto 2.00 at Ilosc 1.5 gives
// WartoscNetto 3.00 and, at Vat 0.22, WartoscVat 0.66. JakaCenaRef becomes +, 0 or - as the
// reference price is above, equal to or below the net price.
RawFigure RawStatements::correction(const QDate& from, const QDate& to) const {
    const QString sql =
        QStringLiteral(
            "UPDATE Towary SET NumerPodstawowy=coalesce(NumerPodstawowy,(SELECT min(Numer) FROM "
            "g.TowaryPodstawowe p WHERE p.Symbol IS Towary.Symbol)), WartoscNetto=round(CenaNetto*Ilosc,2), "
            "WartoscVat=round(Vat*round(CenaNetto*Ilosc,2),2), "
            "WartoscBrutto=round(CenaBrutto*(1-UpustProc)*Ilosc,2), JakaCenaRef=CASE WHEN "
            "CenaReferencyjna>CenaNetto THEN '+' WHEN CenaReferencyjna=CenaNetto THEN '0' ELSE '-' END "
            "WHERE %1")
            .arg(between(from, to));
    return changeIn(folder_, QStringLiteral("Towary.DB"), sql, {QStringLiteral("TowaryPodstawowe.db"), "g"});
}

RawFigure RawStatements::purge(const QDate& from, const QDate& to) const {
    // VACUUM runs in the same timed exec, so the figure includes rebuilding the file after the
    // delete.
    const QString sql = QStringLiteral("DELETE FROM Towary WHERE %1; VACUUM").arg(between(from, to));
    return changeIn(folder_, QStringLiteral("Towary.DB"), sql);
}

RawFigure RawStatements::supplierTotals(const QDate& from, const QDate& to) const {
    const QString sql = QStringLiteral("SELECT NumerDostawcy, sum(WartoscNetto), sum(WartoscVat), "
                                       "sum(WartoscBrutto) FROM Towary WHERE DataZakupu BETWEEN ?1 AND ?2 "
                                       "GROUP BY NumerDostawcy");
    return rowsIn(folder_, sql, from, to);
}

RawFigure RawStatements::periodRows(const QDate& from, const QDate& to) const {
    // NOT INDEXED makes SQLite scan the whole table.
    const QString sql =
        QStringLiteral("SELECT * FROM Towary NOT INDEXED WHERE DataZakupu BETWEEN ?1 AND ?2 ORDER BY Symbol");
    return rowsIn(folder_, sql, from, to);
}

// Refills TowaryRaport from the attached purchase lines in one transaction. Texts are cut by
// substr to 20, 15, 6, 35 and 40 characters, and missing numbers become 0. The invoice flag
// becomes T or F, known price comparisons become words (any other value gives NULL), and the day
// is floored.
RawFigure RawStatements::sideTableCopy(const QDate& from, const QDate& to) const {
    const QString sql =
        QStringLiteral(
            "BEGIN; DELETE FROM TowaryRaport; INSERT INTO TowaryRaport(SymbolDostawcy, Ilosc, "
            "JednostkaMiary, "
            "CzyBylaFaktura, CenaNetto, WartoscNetto, VatTyp, CenaBrutto, WartoscBrutto, CenaReferencyjna, "
            "Grupa, JakaCenaRef, Symbol, DataZakupu) SELECT substr(SymbolDostawcy,1,20), coalesce(Ilosc,0), "
            "substr(JednostkaMiary,1,15), CASE WHEN CzyBylaFaktura THEN 'T' ELSE 'F' END, "
            "coalesce(CenaNetto,0), coalesce(WartoscNetto,0), substr(VatTyp,1,6), coalesce(CenaBrutto,0), "
            "coalesce(WartoscBrutto,0), coalesce(CenaReferencyjna,0), substr(Grupa,1,35), CASE JakaCenaRef "
            "WHEN '0' THEN 'Równa' WHEN '-' THEN 'Niższa' WHEN '+' THEN 'Wyższa' END, substr(Symbol,1,40), "
            "floor(DataZakupu) FROM t.Towary NOT INDEXED WHERE %1 ORDER BY Symbol; COMMIT")
            .arg(between(from, to));
    return changeIn(folder_, QStringLiteral("TowaryRaport.db"), sql, {QStringLiteral("Towary.DB"), "t"});
}

} // namespace bench
