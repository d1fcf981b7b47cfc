/*
 * Builds the benchmark's data folder. The program's own table layouts create the files, then fill
 * inserts generated rows straight through SQLite, with one prepared statement and one transaction
 * per table. build writes groups, basic goods, suppliers, one owner row and the purchase lines.
 * Goods, suppliers and quantities come from a fixed-seed generator, so every build of the same
 * sizes gives the same data. pristineFolder keeps a finished build for copyFolder to copy per run,
 * and useDrive points drive c, the settings and the data alias at a given root.
 */
#include "BenchFolder.h"

#include "app/data/DataFolder.h"
#include "app/data/TableLayouts.h"
#include "platform/os/DateFormat.h"
#include "platform/os/DayNumber.h"
#include "platform/os/Drives.h"
#include "tests/app/support/DataAlias.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QVariant>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

using Row = QHash<QString, QVariant>;

// A 64-bit linear congruential generator with a fixed seed, so its sequence is the same on every
// run. below takes the high bits of the state modulo n, so n must be greater than zero.
class Random {
public:
    int below(int n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_ = 12345;
};

void exec(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(text + " in " + sql.toStdString());
    }
}

// The name of the first table in the file that neither pattern matches, or an empty string when
// there is none.
QString tableNameIn(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'tz_%' AND "
                       "name NOT LIKE 'sqlite_%' LIMIT 1",
                       -1, &st, nullptr);
    QString name;
    if (sqlite3_step(st) == SQLITE_ROW)
        name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return name;
}

// Appends `count` rows to the table file, each field taken by name from what `row` gives.
void fill(const QString& folder, const QString& file, int count, const std::function<Row(int)>& row) {
    const TableLayout& layout = tableLayout(file);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(folder + u'/' + file).constData(), &db);
    exec(db, "PRAGMA synchronous=OFF");
    exec(db, "BEGIN");
    QStringList names, marks;
    // Auto-increment fields are left out of the insert, so SQLite numbers them itself.
    for (const auto& f : layout.fields)
        if (f.type != tz::db::FieldType::AutoInc) {
            names << f.name;
            marks << QStringLiteral("?");
        }
    QStringList quoted;
    for (const QString& n : names)
        quoted << u'"' + n + u'"';
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("INSERT INTO \"%1\"(%2) VALUES(%3)")
                               .arg(tableNameIn(db), quoted.join(u','), marks.join(u','))
                               .toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    // Every column is bound again for each row, so nothing from the previous row survives the
    // reset. A missing key binds NULL, a string binds text, a double binds a real, and anything
    // else, bools included, binds an integer.
    for (int n = 0; n < count; ++n) {
        const Row values = row(n);
        for (int i = 0; i < names.size(); ++i) {
            const QVariant v = values.value(names[i]);
            if (!v.isValid())
                sqlite3_bind_null(st, i + 1);
            else if (v.typeId() == QMetaType::QString) {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(st, i + 1, text.constData(), text.size(), SQLITE_TRANSIENT);
            } else if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(st, i + 1, v.toDouble());
            else
                sqlite3_bind_int(st, i + 1, v.toInt());
        }
        if (sqlite3_step(st) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

double cents(int n) {
    return n / 100.0;
}

void build(const QString& folder, const Sizes& s) {
    createDataFolder(folder);
    fill(folder, "GrupyTowarow.DB", s.groups, [](int n) {
        return Row{
            {"NrKol", n + 1}, {"Grupa", QStringLiteral("Grupa %1").arg(n + 1)}, {"TypTowaru", "spożywczy"}};
    });
    // Zero-padded to five digits: good 42 gives TOWAR 00042.
    const auto goodSymbol = [](int good) { return QStringLiteral("TOWAR %1").arg(good, 5, 10, QChar(u'0')); };
    // good * 37 is taken modulo 9000 before 50 is added, so prices run from 0.50 to 90.49. Good
    // 300 gives 11100 % 9000 + 50 = 2150 cents, i.e. 21.50.
    const auto goodPrice = [](int good) { return cents(50 + good * 37 % 9000); };
    fill(folder, "TowaryPodstawowe.db", s.goods, [&](int n) {
        const int good = n + 1;
        // Goods are dealt round the groups in turn and numbered within each group: with 50 groups,
        // n = 120 goes to group 21 as its third good.
        return Row{{"NumerGrupy", 1 + n % s.groups},
                   {"NrKol", n / s.groups + 1},
                   {"Nazwa", QStringLiteral("Towar świeży %1").arg(good)},
                   {"Symbol", goodSymbol(good)},
                   {"Indeks", QStringLiteral("IX-%1").arg(good)},
                   {"TypTowaru", "spożywczy"},
                   {"Grupa", QStringLiteral("Grupa %1").arg(1 + n % s.groups)},
                   {"CenaNetto", goodPrice(good)},
                   {"CenaBrutto", goodPrice(good) * 1.22},
                   {"JednostkaMiary", "kg"},
                   {"VatTyp", "22"},
                   {"CenaReferencyjna", goodPrice(good)}};
    });
    fill(folder, "Dostawcy.db", s.suppliers, [](int n) {
        return Row{{"NrKolejnyDostawcy", n + 1},
                   {"Symbol", QStringLiteral("DOSTAWCA %1").arg(n + 1, 4, 10, QChar(u'0'))},
                   {"Nazwa", QStringLiteral("Hurtownia Łąka %1").arg(n + 1)},
                   {"Miasto", "Kraków"}};
    });
    fill(folder, "Wlasciciel.DB", 1, [](int) {
        return Row{{"Symbol", "BISTRO"}, {"Nazwa", "Bistro pod Wawelem"}, {"AktywnyString", "TAK"}};
    });
    const double first = tz::os::toDayNumber(kFirstDay);
    // Both end days count, so the five years give 1826 days.
    const int days = static_cast<int>(kFirstDay.daysTo(kLastDay)) + 1;
    Random random;
    fill(folder, "Towary.DB", s.lines, [&](int n) {
        // The generator is drawn in a fixed order for each line (good, supplier, quantity,
        // reference price), so moving one draw changes every later line.
        const int good = 1 + random.below(s.goods);
        const int supplier = 1 + random.below(s.suppliers);
        // Spreads the lines evenly over the days by integer division in 64 bits, since n times
        // days passes the int range for a million lines. With 1000000 lines, n = 500000 falls on
        // day 913 after the first.
        const double day = first + static_cast<double>(static_cast<std::int64_t>(n) * days / s.lines);
        // Quantities run from 1 to 10.75 in quarter steps.
        const double net = goodPrice(good), quantity = 1 + random.below(40) * 0.25;
        const double netValue = std::round(net * quantity * 100) / 100;
        // VAT is 22 percent rounded to cents: a net value of 12.34 gives round(271.48) / 100 =
        // 2.71.
        const double vatValue = std::round(netValue * 22) / 100;
        // The group follows the same rule as the basic goods table, so good n + 1 is in group 1 +
        // n % groups in both tables.
        Row row{{"Nazwa", QStringLiteral("Towar świeży %1").arg(good)},
                {"Symbol", goodSymbol(good)},
                {"Grupa", QStringLiteral("Grupa %1").arg(1 + (good - 1) % s.groups)},
                {"TypTowaru", "spożywczy"},
                {"NumerGrupy", 1 + (good - 1) % s.groups},
                {"Indeks", QStringLiteral("IX-%1").arg(good)},
                {"CenaNetto", net},
                {"CenaBrutto", std::round(net * 122) / 100},
                {"Vat", 0.22},
                {"VatTyp", "22"},
                {"Ilosc", quantity},
                {"JednostkaMiary", "kg"},
                {"DataZakupu", day},
                {"Dostawca", QStringLiteral("Hurtownia Łąka %1").arg(supplier)},
                {"SymbolDostawcy", QStringLiteral("DOSTAWCA %1").arg(supplier, 4, 10, QChar(u'0'))},
                {"NumerDostawcy", supplier},
                {"WartoscNetto", netValue},
                {"WartoscVat", vatValue},
                {"WartoscBrutto", netValue + vatValue},
                {"UpustProc", 0.0},
                {"CzyBylaFaktura", n % 3 != 0},
                {"CenaReferencyjna", net + cents(random.below(21) - 10)},
                {"Par9", n % 3 != 0 ? "Tak" : "Nie"},
                {"DataZakupuString",
                 tz::os::formatDate(QStringLiteral("d mmmm"), tz::os::dateFromDayNumber(day))},
                {"JakaCenaRef", "0"},
                {"RestauracjaNumer", 1},
                {"RestauracjaSymbol", "BISTRO"}};
        // One line in a hundred was recorded without its basic good's number.
        if (n % 100 != 7)
            row.insert("NumerPodstawowy", good);
        return row;
    });
}

} // namespace

QString pristineFolder(const QString& root, const Sizes& s) {
    const QString folder =
        QStringLiteral("%1/pristine-%2-%3-%4").arg(root).arg(s.lines).arg(s.suppliers).arg(s.goods);
    // The done marker is written only after a complete build, so a folder left by an interrupted
    // build is removed and built again.
    if (QFile::exists(folder + QStringLiteral("/done")))
        return folder;
    QDir(folder).removeRecursively();
    build(folder, s);
    QFile done(folder + QStringLiteral("/done"));
    done.open(QIODevice::WriteOnly);
    return folder;
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        if (name == QLatin1String("done"))
            continue;
        // QFile::copy does not overwrite, so any existing file is removed first.
        QFile::remove(to + u'/' + name);
        if (!QFile::copy(from + u'/' + name, to + u'/' + name))
            throw std::runtime_error("cannot copy " + name.toStdString());
    }
}

QString dataFolderOf(const QString& driveRoot) {
    return driveRoot + QStringLiteral("/Talz/Dane_bar");
}

void useDrive(const QString& driveRoot) {
    // Keeps the settings the program writes under the bench drive, beside its data.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(driveRoot + QStringLiteral("/config")));
    tz::os::DriveMap map;
    map.set(u'c', driveRoot);
    tz::os::setDrives(map);
    QDir::setCurrent(driveRoot);
    registerDataAlias();
}

} // namespace bench
