#include "platform/db/TableView.h"

#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"

#include <algorithm>

namespace tz::db {

namespace {
constexpr int cacheLimit = 512;
constexpr int readerSkipLimit = 64;     // rows the record filter left out that a reader may step over
constexpr int firstRowWalkLimit = 2048; // rows of an index walked for the first row before sorting
// values forEachRow holds at once (about 160 MB)
constexpr size_t forEachSliceValues = 1 << 22;
// ids per row of a slice below which forEachRow reads its stretch of the file straight through
constexpr qint64 denseStretch = 4;
} // namespace

namespace {

FieldType typeOf(TableStore& store, const QString& column) {
    for (const FieldDef& f : store.fields())
        if (f.name.compare(column, Qt::CaseInsensitive) == 0)
            return f.type;
    return FieldType::Alpha;
}

void bindQuery(TableStore& store, const ViewQuery& query, sqlite3_stmt* st) {
    int n = 0;
    for (int i = 0; i < query.linkColumns.size(); ++i)
        TableStore::bind(st, ++n, query.linkValues.value(i), typeOf(store, query.linkColumns[i]));
    if (!query.rangeColumn.isEmpty()) {
        const FieldType type = typeOf(store, query.rangeColumn);
        TableStore::bind(st, ++n, query.rangeFrom, type);
        TableStore::bind(st, ++n, query.rangeTo, type);
    }
    if (query.lastRow) {
        sqlite3_bind_int64(st, ++n, query.firstRow);
        sqlite3_bind_int64(st, ++n, query.lastRow);
    }
}

// " FROM table WHERE ..." of the rows the link and the range let through, through the index if named
QString rowsOf(TableStore& store, const ViewQuery& query, const QString& index = QString()) {
    QStringList where;
    int n = 0;
    for (const QString& column : query.linkColumns)
        where << TableStore::quote(column) + QStringLiteral(" IS ?%1").arg(++n);
    if (!query.rangeColumn.isEmpty()) {
        const QString column = TableStore::quote(query.rangeColumn);
        where << QStringLiteral("%1>=?%2 AND %1<=?%3").arg(column).arg(n + 1).arg(n + 2);
        n += 2;
    }
    if (query.lastRow)
        where.prepend(QStringLiteral("rowid>=?%1 AND rowid<=?%2").arg(n + 1).arg(n + 2));
    QString from = QStringLiteral(" FROM ") + store.quotedTable();
    if (!index.isEmpty())
        from += QStringLiteral(" INDEXED BY ") + TableStore::quote(index);
    else if (query.lastRow)
        from += QStringLiteral(" NOT INDEXED");
    if (!where.isEmpty())
        from += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return from;
}

QString orderOf(const ViewQuery& query) {
    QStringList order;
    for (const QString& c : query.orderColumns)
        order << TableStore::quote(c);
    order << QStringLiteral("rowid");
    return QStringLiteral(" ORDER BY ") + order.join(QLatin1Char(','));
}

// The id and the fields the judge reads of the rows the link and the range let through
QString judgedRows(TableStore& store, const ViewQuery& query, const QString& index = QString()) {
    QString columns = store.columnList();
    if (!query.judgedFields.empty()) {
        QStringList named;
        for (int f : query.judgedFields)
            named << TableStore::quote(store.fields()[f].name);
        columns = named.join(QLatin1Char(','));
    }
    return QStringLiteral("SELECT rowid,") + columns + rowsOf(store, query, index);
}

// The filter judges the rows in file order, which reads the file front to back.
QString judgedScan(TableStore& store, const ViewQuery& query) {
    return judgedRows(store, query) + QStringLiteral(" ORDER BY rowid");
}

} // namespace

void TableView::build(TableStore& store, const ViewQuery& query, const Judge& judge) {
    dropReader(store);
    if (!query.rangeColumn.isEmpty())
        store.ensureIndexOn(query.rangeColumn);
    m_query = query;
    m_order = ViewOrder(store, query.orderColumns);
    const QString from = rowsOf(store, query) + orderOf(query);
    m_readerSql = QStringLiteral("SELECT rowid,") + store.columnList() + from;

    rows.clear();
    m_cache.clear();
    std::vector<qint64> ids;
    if (!judge) {
        step(store, query, QStringLiteral("SELECT rowid") + from, [&](sqlite3_stmt* st) {
            ids.push_back(sqlite3_column_int64(st, 0));
            return true;
        });
    } else if (!query.judgedFields.empty() &&
               (!query.rangeColumn.isEmpty() || !query.linkColumns.isEmpty())) {
        // Few fields of rows that an index finds: the filter judges them in the view's order, in one
        // pass. Over the whole file the pass in file order below reads it front to back instead.
        step(store, query, judgedRows(store, query) + orderOf(query), [&](sqlite3_stmt* st) {
            if (judge(st))
                ids.push_back(sqlite3_column_int64(st, 0));
            return true;
        });
    } else {
        // the index order then keeps the ids the filter accepted
        std::vector<bool> accepted;
        step(store, query, judgedScan(store, query), [&](sqlite3_stmt* st) {
            const qint64 id = sqlite3_column_int64(st, 0);
            if (id < 0 || !judge(st))
                return true;
            if (static_cast<size_t>(id) >= accepted.size())
                accepted.resize(static_cast<size_t>(id) * 2 + 1024);
            accepted[static_cast<size_t>(id)] = true;
            return true;
        });
        step(store, query, QStringLiteral("SELECT rowid") + from, [&](sqlite3_stmt* st) {
            const qint64 id = sqlite3_column_int64(st, 0);
            if (id >= 0 && static_cast<size_t>(id) < accepted.size() && accepted[static_cast<size_t>(id)])
                ids.push_back(id);
            return true;
        });
    }
    rows.assign(std::move(ids));
    generation = store.generation();
}

bool TableView::anyRow(TableStore& store, const ViewQuery& query, const Judge& judge) const {
    if (!query.rangeColumn.isEmpty())
        store.ensureIndexOn(query.rangeColumn);
    bool found = false;
    const QString sql =
        judge ? judgedScan(store, query) : QStringLiteral("SELECT rowid") + rowsOf(store, query);
    step(store, query, sql, [&](sqlite3_stmt* st) {
        found = !judge || judge(st);
        return !found;
    });
    return found;
}

qint64 TableView::firstRow(TableStore& store, const ViewQuery& query, const Judge& judge) const {
    if (!query.rangeColumn.isEmpty())
        store.ensureIndexOn(query.rangeColumn);
    qint64 first = 0;
    int refused = 0; // rows at the head of the order that the filter has refused already
    // false when it gave up after the limit of rows
    const auto firstOf = [&](const QString& sql, int limit) {
        int seen = 0;
        bool gaveUp = false;
        step(store, query, sql + orderOf(query), [&](sqlite3_stmt* st) {
            if (seen == limit) {
                gaveUp = true;
                return false;
            }
            if (++seen <= refused)
                return true;
            if (judge && !judge(st)) {
                refused = seen;
                return true;
            }
            first = sqlite3_column_int64(st, 0);
            return false;
        });
        return !gaveUp;
    };
    // SQLite would sort every row of the range to hand out the first; walking the order's own index
    // finds it at once when it comes early in that order, and both walks meet the rows in one order
    if (!query.orderIndex.isEmpty() && firstOf(judgedRows(store, query, query.orderIndex), firstRowWalkLimit))
        return first;
    firstOf(judgedRows(store, query), -1);
    return first;
}

void TableView::step(TableStore& store, const ViewQuery& query, const QString& sql,
                     const std::function<bool(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = store.query(sql);
    bindQuery(store, query, st);
    int rc;
    try {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (!row(st)) {
                rc = SQLITE_DONE;
                break;
            }
    } catch (...) {
        sqlite3_reset(st);
        throw;
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        throw sqliteFailure(ErrIo, EngineText::ReadTable, store.db(), rc, store.path());
}

void TableView::decode(TableStore& store, sqlite3_stmt* st, int firstColumn, std::vector<Value>& out) {
    const FieldDefs& fields = store.fields();
    out.resize(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        out[i] = TableStore::column(st, firstColumn + i, fields[i].type);
}

bool TableView::read(TableStore& store, qint64 rowId, std::vector<Value>& out) const {
    sqlite3_stmt* st = store.rowById();
    sqlite3_bind_int64(st, 1, rowId);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    if (found)
        decode(store, st, 0, out);
    else
        out.assign(store.fields().size(), Value());
    sqlite3_reset(st);
    return found;
}

void TableView::forEachRow(TableStore& store, const std::vector<int>& fields,
                           const std::function<void(const std::vector<Value>&)>& row) const {
    const size_t width = fields.size();
    QStringList columns;
    for (int f : fields)
        columns << TableStore::quote(store.fields()[f].name);
    const QString select = QStringLiteral("SELECT rowid,") + columns.join(QLatin1Char(','));
    // the handler may move rows of the view; the walk hands out the view as it stood
    std::vector<qint64> ids(static_cast<size_t>(rows.size()));
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = rows[static_cast<int>(i)];
    // A view too long to hold goes slice by slice, each slice read in one pass over the file.
    const size_t slice = std::max<size_t>(1, forEachSliceValues / std::max<size_t>(1, width));
    std::vector<std::pair<qint64, size_t>> byId;
    std::vector<Value> values, current(width), whole;
    std::vector<bool> found;
    for (size_t start = 0; start < ids.size(); start += slice) {
        const size_t count = std::min(slice, ids.size() - start);
        byId.resize(count);
        for (size_t i = 0; i < count; ++i)
            byId[i] = {ids[start + i], i};
        std::sort(byId.begin(), byId.end());
        values.assign(count * width, Value());
        found.assign(count, false);
        ViewQuery query = m_query;
        // rows close together in the file are read straight through their stretch of it, which
        // beats finding each through an index and sorting them back into the file's order
        if (byId.back().first - byId.front().first < static_cast<qint64>(count) * denseStretch) {
            query.firstRow = byId.front().first;
            query.lastRow = byId.back().first;
        }
        size_t next = 0;
        step(store, query, select + rowsOf(store, query) + QStringLiteral(" ORDER BY rowid"),
             [&](sqlite3_stmt* st) {
                 const qint64 id = sqlite3_column_int64(st, 0);
                 while (next < count && byId[next].first < id)
                     ++next;
                 if (next < count && byId[next].first == id) {
                     const size_t at = byId[next].second;
                     for (size_t k = 0; k < width; ++k)
                         values[at * width + k] =
                             TableStore::column(st, static_cast<int>(k) + 1, store.fields()[fields[k]].type);
                     found[at] = true;
                 }
                 return next < count;
             });
        for (size_t at = 0; at < count; ++at) {
            if (found[at]) {
                std::move(values.begin() + static_cast<std::ptrdiff_t>(at * width),
                          values.begin() + static_cast<std::ptrdiff_t>((at + 1) * width), current.begin());
            } else {
                // a row posted into the view lies outside the link or range it was built from
                read(store, ids[start + at], whole);
                for (size_t k = 0; k < width; ++k)
                    current[k] = whole[static_cast<size_t>(fields[k])];
            }
            row(current);
        }
    }
}

bool TableView::readAt(TableStore& store, int position, std::vector<Value>& out) {
    const qint64 rowId = rows[position];
    const auto readsOn = [&] {
        return m_reader && m_readerEpoch == store.readerEpoch() && position == m_readerPosition + 1;
    };
    // a reader that SQLite must sort first would sort every field of every row to hand out the first
    if (position == 0 && !readsOn() && !store.sortsRows(m_readerSql)) {
        dropReader(store);
        m_reader = store.openReader(m_readerSql);
        bindQuery(store, m_query, m_reader);
        m_readerPosition = -1;
        m_readerEpoch = store.readerEpoch();
        m_readerConnection = store.connectionEpoch();
    }
    if (readsOn()) {
        for (int skipped = 0; skipped <= readerSkipLimit && sqlite3_step(m_reader) == SQLITE_ROW; ++skipped)
            if (sqlite3_column_int64(m_reader, 0) == rowId) {
                decode(store, m_reader, 1, out);
                m_readerPosition = position;
                return true;
            }
    }
    dropReader(store);
    return read(store, rowId, out);
}

void TableView::dropReader(TableStore& store) {
    // a reopened connection has finalized its readers already
    if (m_reader && m_readerConnection == store.connectionEpoch())
        store.closeReader(m_reader);
    m_reader = nullptr;
    m_readerPosition = -1;
}

const std::vector<Value>* TableView::cached(TableStore& store, qint64 rowId) const {
    auto it = m_cache.find(rowId);
    if (it != m_cache.end())
        return &*it;
    if (m_cache.size() >= cacheLimit)
        m_cache.clear();
    std::vector<Value> row;
    read(store, rowId, row);
    return &*m_cache.insert(rowId, std::move(row));
}

int TableView::place(TableStore& store, int position) {
    const int placed = m_order.place(store, rows, position);
    // a reader walks the old order
    if (placed != position)
        dropReader(store);
    return placed;
}

int TableView::insert(TableStore& store, qint64 rowId, int hint) {
    const int placed = m_order.insert(store, rows, rowId, hint);
    if (placed != hint)
        dropReader(store);
    return placed;
}

void TableView::erase(int position) {
    rows.erase(position);
    // the reader stepped past the deleted row already: the row after it, now at its position, is next
    if (position <= m_readerPosition)
        --m_readerPosition;
}

int TableView::find(qint64 rowId) const {
    return rows.find(rowId);
}

} // namespace tz::db
