#include "tests/support/DataFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A read-only connection of its own to one data file.
class DataFile {
public:
    explicit DataFile(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << sqlite3_errmsg(db_);
    }
    ~DataFile() { sqlite3_close(db_); }
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    QList<QVariantMap> query(const QString& sql) const {
        QList<QVariantMap> rows;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db_);
            return rows;
        }
        int step;
        while ((step = sqlite3_step(st)) == SQLITE_ROW) {
            QVariantMap row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row.insert(QString::fromUtf8(sqlite3_column_name(st, c)), value(st, c));
            rows << row;
        }
        if (step != SQLITE_DONE)
            ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        return rows;
    }

private:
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

    sqlite3* db_ = nullptr;
};

} // namespace

QList<QVariantMap> readStoredRows(const QString& path) {
    // Each file holds one table named as the file without its extension.
    const QString table = QFileInfo(path).completeBaseName();
    return DataFile(path).query(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
}

QStringList storedIndexes(const QString& path) {
    QStringList names;
    for (const QVariantMap& row : DataFile(path).query(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' ORDER BY name")))
        names << row.value(QStringLiteral("name")).toString();
    return names;
}

QString checkIntegrity(const QString& path) {
    QStringList lines;
    for (const QVariantMap& row : DataFile(path).query(QStringLiteral("PRAGMA integrity_check")))
        lines << row.value(QStringLiteral("integrity_check")).toString();
    return lines.join(u'\n');
}
