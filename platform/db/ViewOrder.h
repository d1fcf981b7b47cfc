#pragma once

#include "platform/db/RowIds.h"
#include "platform/db/TableStore.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <vector>

namespace tz::db {

// The order of a view as SQLite sorts it for ORDER BY its key columns and then the row id: nulls
// first, numbers by value, texts by their UTF-8 bytes (the binary collation every index of the file
// is built with), blobs last. Keys are read from the file by row id.
class ViewOrder {
public:
    ViewOrder() = default;
    ViewOrder(TableStore& store, const QStringList& keyColumns);

    bool keyedBy(const std::vector<bool>& fields) const; // any of the marked fields is a key column
    // Moves rows[from] to where its key belongs among the other rows, which are in this order, and
    // returns its new position.
    int place(TableStore& store, RowIds& rows, int from) const;
    // Inserts a new row where its key belongs, trying `hint` first, then the place right after the
    // row inserted last (rows entered one after another mostly follow each other); returns its
    // position.
    int insert(TableStore& store, RowIds& rows, qint64 rowId, int hint);

private:
    struct Part {
        int type = SQLITE_NULL;
        qint64 integer = 0;
        double real = 0;
        QByteArray bytes;
    };
    struct Key {
        std::vector<Part> parts;
        qint64 rowId = 0;
    };
    Key read(TableStore& store, qint64 rowId) const;
    static int compare(const Part& a, const Part& b);
    static bool before(const Key& a, const Key& b);
    // whether a row with this key belongs at `at` among `count` other rows in this order
    bool fits(TableStore& store, const Key& key, int count, const std::function<qint64(int)>& other,
              int at) const;
    int slot(TableStore& store, const Key& key, int count, const std::function<qint64(int)>& other, int hint,
             int alsoTry = -1) const;

    QString m_keySql; // empty when the view is in row id order alone
    std::vector<bool> m_keyFields;
    int m_lastInserted = -1;
};

} // namespace tz::db
