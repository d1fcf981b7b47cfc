/*
 * Reads data files directly through SQLite. DataFile opens each file read-only on its own
 * connection and turns every result row into a map from column name to QVariant. On an open,
 * prepare or step error, the Unreadable choice made at construction decides whether a Google Test
 * failure is added; in both cases the query answers nullopt. The free functions build their SQL on
 * the rule that a file's table is named after the file's complete base name. queryStored fails the
 * test on errors, while tryQueryStored and nonFiniteNumbers let an unreadable file go by without a
 * failure.
 */
#include "tests/support/DataFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace {

// With IsAnswered, errors reach the caller only as an empty query result.
enum class Unreadable { FailsTheTest, IsAnswered };

// A read-only connection of its own to one data file.
class DataFile {
public:
    explicit DataFile(const QString& path, Unreadable unreadable = Unreadable::FailsTheTest)
        : unreadable_(unreadable) {
        // QFile::encodeName gives the path in the local file-system encoding. SQLite usually hands
        // back a handle even when the open fails, so fail() can read its message and the
        // destructor still closes it.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            fail("cannot open " + path);
    }
    ~DataFile() { sqlite3_close(db_); }
    // The connection is closed once in the destructor, so a copy would close it a second time.
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Empty when the file cannot be read (for a file that answers, after a failure of the test).
    std::optional<QList<QVariantMap>> query(const QString& sql) const {
        QList<QVariantMap> rows;
        sqlite3_stmt* st = nullptr;
        // The length -1 makes SQLite read the statement text up to its terminating NUL.
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            fail(sql);
            return std::nullopt;
        }
        int step;
        // Steps until SQLite stops returning rows; the rows gathered so far are kept only if the
        // loop ends with SQLITE_DONE.
        while ((step = sqlite3_step(st)) == SQLITE_ROW) {
            QVariantMap row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row.insert(QString::fromUtf8(sqlite3_column_name(st, c)), value(st, c));
            rows << row;
        }
        // Finalizing comes before the check of step, so the statement is released on both the
        // success path and the error path.
        sqlite3_finalize(st);
        if (step != SQLITE_DONE) {
            fail(sql);
            return std::nullopt;
        }
        return rows;
    }

private:
    // Integers become qint64, floats become double, and text is decoded as UTF-8 using its byte
    // count; BLOB and NULL values both become an invalid QVariant.
    static QVariant value(sqlite3_stmt* st, int column) {
        switch (sqlite3_column_type(st, column)) {
        case SQLITE_INTEGER:
            return QVariant::fromValue(sqlite3_column_int64(st, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(st, column);
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                                     sqlite3_column_bytes(st, column));
        default:
            return QVariant();
        }
    }

    void fail(const QString& what) const {
        if (unreadable_ == Unreadable::FailsTheTest)
            ADD_FAILURE() << what.toStdString() << ": " << sqlite3_errmsg(db_);
    }

    Unreadable unreadable_;
    sqlite3* db_ = nullptr;
};

// Each file holds one table named as the file without its extension.
QString tableOf(const QString& path) {
    // completeBaseName drops only the last suffix: "T.db" gives "T" and "a.b.db" gives "a.b".
    return QFileInfo(path).completeBaseName();
}

} // namespace

QList<QVariantMap> queryStored(const QString& path, const QString& sql) {
    // With FailsTheTest, a read error has already been recorded, so the empty list only lets the
    // caller carry on.
    return DataFile(path).query(sql).value_or(QList<QVariantMap>());
}

std::optional<QList<QVariantMap>> tryQueryStored(const QString& path, const QString& sql) {
    return DataFile(path, Unreadable::IsAnswered).query(sql);
}

QList<QVariantMap> readStoredRows(const QString& path) {
    // The table name is double-quoted so that it is read as an identifier, whatever characters it
    // holds.
    return queryStored(path, QStringLiteral("SELECT * FROM \"%1\"").arg(tableOf(path)));
}

QStringList storedIndexes(const QString& path) {
    QStringList names;
    for (const QVariantMap& row :
         queryStored(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' ORDER BY name")))
        names << row.value(QStringLiteral("name")).toString();
    return names;
}

QString checkIntegrity(const QString& path) {
    QStringList lines;
    // SQLite's integrity check answers either one row "ok" or one row per problem found, and these
    // are joined into lines.
    for (const QVariantMap& row : queryStored(path, QStringLiteral("PRAGMA integrity_check")))
        lines << row.value(QStringLiteral("integrity_check")).toString();
    return lines.join(u'\n');
}

QStringList nonFiniteNumbers(const QString& folder) {
    QStringList found;
    const QDir dir(folder);
    // Both spellings of the extension are listed, because the name filter may match
    // case-sensitively.
    for (const QString& name : dir.entryList({"*.db", "*.DB"}, QDir::Files)) {
        const DataFile file(dir.filePath(name), Unreadable::IsAnswered);
        const QString table = tableOf(name);
        // table_info gives one row per column, with the column's name under "name". An unreadable
        // file answers nullopt, which is taken as having no columns.
        const auto columns = file.query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        for (const QVariantMap& column : columns.value_or(QList<QVariantMap>())) {
            const QString field = column.value(QStringLiteral("name")).toString();
            // SQLite keeps an infinity as a REAL beyond every finite double and turns NaN into NULL
            const QString sql = QStringLiteral("SELECT 1 FROM \"%1\" WHERE typeof(\"%2\")='real' AND "
                                               "abs(\"%2\") > 1.7976931348623157e308 LIMIT 1")
                                    .arg(table, field);
            // LIMIT 1 stops at the first hit, so each field is listed at most once, for example as
            // "T.db.kwota".
            if (!file.query(sql).value_or(QList<QVariantMap>()).isEmpty())
                found << name + u'.' + field;
        }
    }
    return found;
}
