#pragma once

#include "platform/db/RowIds.h"
#include "platform/db/TableStore.h"
#include "platform/db/ViewOrder.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

namespace tz::db {

// Which rows a cursor shows, in which order: the row ids of the current index order, restricted by
// the master link and judged by the record filter. Rows are read by id when they are needed.
struct ViewQuery {
    QStringList orderColumns;
    QString orderIndex;      // the index that keeps orderColumns, empty for the primary order
    QStringList linkColumns; // restricted to linkValues while the master is open
    QList<Value> linkValues;
    QString rangeColumn; // when set, only rows with rangeFrom <= the column <= rangeTo
    Value rangeFrom, rangeTo;
    std::vector<int> judgedFields; // the fields handed to the judge, in this order; empty: all
    // when set, only rows with ids from firstRow to lastRow, read straight through that stretch of
    // the file instead of through an index
    qint64 firstRow = 0, lastRow = 0;
};

class TableView {
public:
    // row: column 0 the id, then the judged fields
    using Judge = std::function<bool(sqlite3_stmt* row)>;

    void build(TableStore& store, const ViewQuery& query, const Judge& judge);
    // whether the query shows any row, without building its view: the walk stops at the first
    bool anyRow(TableStore& store, const ViewQuery& query, const Judge& judge) const;
    // the id of the first row the query shows in its order, 0 when it shows none
    qint64 firstRow(TableStore& store, const ViewQuery& query, const Judge& judge) const;
    bool read(TableStore& store, qint64 rowId, std::vector<Value>& out) const;
    // the fields of every row in the view's order, read in file order, a long view slice by slice
    void forEachRow(TableStore& store, const std::vector<int>& fields,
                    const std::function<void(const std::vector<Value>&)>& row) const;
    // the row at a view position; a walk from the first row reads on in order instead of by id
    bool readAt(TableStore& store, int position, std::vector<Value>& out);
    void dropReader(TableStore& store);
    const std::vector<Value>* cached(TableStore& store, qint64 rowId) const;
    void forget(qint64 rowId) const { m_cache.remove(rowId); }
    int find(qint64 rowId) const;
    // whether posting the marked fields can move a row, and the move of a posted row to its place
    bool orderedBy(const std::vector<bool>& fields) const { return m_order.keyedBy(fields); }
    int place(TableStore& store, int position);
    int insert(TableStore& store, qint64 rowId, int hint); // a new row, where the order puts it
    void erase(int position);                              // a deleted row; a walk reads on after it

    RowIds rows;
    quint64 generation = 0;

private:
    // a row callback that returns false stops the walk
    static void step(TableStore& store, const ViewQuery& query, const QString& sql,
                     const std::function<bool(sqlite3_stmt*)>& row);
    static void decode(TableStore& store, sqlite3_stmt* st, int firstColumn, std::vector<Value>& out);

    mutable QHash<qint64, std::vector<Value>> m_cache;
    ViewQuery m_query;
    ViewOrder m_order;
    QString m_readerSql;
    sqlite3_stmt* m_reader = nullptr;
    int m_readerPosition = -1;
    quint64 m_readerEpoch = 0;
    quint64 m_readerConnection = 0;
};

} // namespace tz::db
