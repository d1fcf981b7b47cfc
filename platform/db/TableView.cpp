#include "platform/db/TableView.h"

#include "platform/db/Errors.h"

namespace tz::db {

namespace {
constexpr int cacheLimit = 512;
}

void TableView::build(TableStore& store, const ViewQuery& query, const Judge& judge) {
    QString sql = QStringLiteral("SELECT rowid");
    if (judge)
        sql += QLatin1Char(',') + store.columnList();
    sql += QStringLiteral(" FROM ") + store.quotedTable();
    QStringList where;
    for (int i = 0; i < query.linkColumns.size(); ++i)
        where << TableStore::quote(query.linkColumns[i]) + QStringLiteral(" IS ?%1").arg(i + 1);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QStringList order;
    for (const QString& c : query.orderColumns)
        order << TableStore::quote(c);
    order << QStringLiteral("rowid");
    sql += QStringLiteral(" ORDER BY ") + order.join(QLatin1Char(','));

    sqlite3_stmt* st = store.statement(sql);
    const FieldDefs& fields = store.fields();
    for (int i = 0; i < query.linkColumns.size(); ++i) {
        FieldType type = FieldType::Alpha;
        for (const FieldDef& f : fields)
            if (f.name.compare(query.linkColumns[i], Qt::CaseInsensitive) == 0)
                type = f.type;
        TableStore::bind(st, i + 1, query.linkValues.value(i), type);
    }
    rows.clear();
    m_cache.clear();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (!judge || judge(st))
            rows.push_back(sqlite3_column_int64(st, 0));
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        throw EngineError(ErrIo, QStringLiteral("Reading the table: %1\nFile: %2")
                                     .arg(QString::fromUtf8(sqlite3_errmsg(store.db())), store.path()));
    generation = store.generation();
}

bool TableView::read(TableStore& store, qint64 rowId, std::vector<Value>& out) const {
    sqlite3_stmt* st = store.statement(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?1").arg(store.columnList(), store.quotedTable()));
    sqlite3_bind_int64(st, 1, rowId);
    const FieldDefs& fields = store.fields();
    out.resize(fields.size());
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    for (int i = 0; i < fields.size(); ++i)
        out[i] = found ? TableStore::column(st, i, fields[i].type) : Value();
    sqlite3_reset(st);
    return found;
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

int TableView::find(qint64 rowId) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == rowId)
            return static_cast<int>(i);
    return -1;
}

} // namespace tz::db
