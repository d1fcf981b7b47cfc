#include "platform/db/TableView.h"

#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"

namespace tz::db {

namespace {
constexpr int cacheLimit = 512;
constexpr int readerSkipLimit = 64; // rows the record filter left out that a reader may step over
} // namespace

void TableView::bindLink(TableStore& store, sqlite3_stmt* st) const {
    const FieldDefs& fields = store.fields();
    for (int i = 0; i < m_query.linkColumns.size(); ++i) {
        FieldType type = FieldType::Alpha;
        for (const FieldDef& f : fields)
            if (f.name.compare(m_query.linkColumns[i], Qt::CaseInsensitive) == 0)
                type = f.type;
        TableStore::bind(st, i + 1, m_query.linkValues.value(i), type);
    }
}

void TableView::build(TableStore& store, const ViewQuery& query, const Judge& judge) {
    dropReader(store);
    m_query = query;
    m_order = ViewOrder(store, query.orderColumns);
    QString from = QStringLiteral(" FROM ") + store.quotedTable();
    QStringList where;
    for (int i = 0; i < query.linkColumns.size(); ++i)
        where << TableStore::quote(query.linkColumns[i]) + QStringLiteral(" IS ?%1").arg(i + 1);
    if (!where.isEmpty())
        from += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QStringList order;
    for (const QString& c : query.orderColumns)
        order << TableStore::quote(c);
    order << QStringLiteral("rowid");
    from += QStringLiteral(" ORDER BY ") + order.join(QLatin1Char(','));
    m_readerSql = QStringLiteral("SELECT rowid,") + store.columnList() + from;

    rows.clear();
    m_cache.clear();
    std::vector<qint64> ids;
    if (!judge) {
        step(store, QStringLiteral("SELECT rowid") + from,
             [&](sqlite3_stmt* st) { ids.push_back(sqlite3_column_int64(st, 0)); });
    } else {
        // The filter judges the rows in file order, which reads the file front to back; the index
        // order then keeps the ids it accepted.
        std::vector<bool> accepted;
        QString scan = QStringLiteral("SELECT rowid,") + store.columnList() + QStringLiteral(" FROM ") +
                       store.quotedTable();
        if (!where.isEmpty())
            scan += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        step(store, scan + QStringLiteral(" ORDER BY rowid"), [&](sqlite3_stmt* st) {
            const qint64 id = sqlite3_column_int64(st, 0);
            if (id < 0 || !judge(st))
                return;
            if (static_cast<size_t>(id) >= accepted.size())
                accepted.resize(static_cast<size_t>(id) * 2 + 1024);
            accepted[static_cast<size_t>(id)] = true;
        });
        step(store, QStringLiteral("SELECT rowid") + from, [&](sqlite3_stmt* st) {
            const qint64 id = sqlite3_column_int64(st, 0);
            if (id >= 0 && static_cast<size_t>(id) < accepted.size() && accepted[static_cast<size_t>(id)])
                ids.push_back(id);
        });
    }
    rows.assign(std::move(ids));
    generation = store.generation();
}

void TableView::step(TableStore& store, const QString& sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = store.query(sql);
    bindLink(store, st);
    int rc;
    try {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            row(st);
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

bool TableView::readAt(TableStore& store, int position, std::vector<Value>& out) {
    const qint64 rowId = rows[position];
    if (position == 0) {
        dropReader(store);
        m_reader = store.openReader(m_readerSql);
        bindLink(store, m_reader);
        m_readerPosition = -1;
        m_readerEpoch = store.readerEpoch();
        m_readerConnection = store.connectionEpoch();
    }
    if (m_reader && m_readerEpoch == store.readerEpoch() && position == m_readerPosition + 1) {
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

int TableView::find(qint64 rowId) const {
    return rows.find(rowId);
}

} // namespace tz::db
