/*
 * Keeps a list of row ids in the order SQLite would give for the key columns then the row id,
 * without asking SQLite to sort. Each comparison reads a row's key columns with one prepared
 * SELECT by row id, splits them into typed parts and compares them part by part. slot finds a
 * row's position, first checking cheap guesses against their two neighbours and only then
 * binary-searching; place and insert use it on a RowIds list that must already be in this order.
 */
#include "platform/db/ViewOrder.h"

#include <algorithm>
#include <cstring>

namespace tz::db {

namespace {

// -1, 0 or 1 by the sign of a against b.
template <class T> int order(T a, T b) {
    return (a > b) - (a < b);
}

// SQLite's class order of stored values: null, number, text, blob
int storageClass(int type) {
    switch (type) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return 1;
    case SQLITE_TEXT:
        return 2;
    default:
        return 3;
    }
}

// an integer against a real exactly, without losing the low bits of a large integer to a double
int compareIntegerReal(qint64 i, double r) {
    // Reals outside the qint64 range lie beyond every integer. Otherwise the integer meets the
    // real's whole part, truncated toward zero, and only on a tie is the fraction weighed,
    // exactly, since that integer is a whole double: 3 against 3.7 ties at 3, then 3.0 < 3.7 gives
    // -1; 4 against 3.7 gives 1; -4 against -3.7 meets -3 and gives -1.
    if (r < -9223372036854775808.0)
        return 1;
    if (r >= 9223372036854775808.0)
        return -1;
    const auto whole = static_cast<qint64>(r);
    if (i != whole)
        return order(i, whole);
    return order(static_cast<double>(i), r);
}

} // namespace

ViewOrder::ViewOrder(TableStore& store, const QStringList& keyColumns) {
    const FieldDefs& fields = store.fields();
    // One flag per table field, set for each field whose name matches a key column regardless of
    // case; keyedBy reads these flags.
    m_keyFields.assign(fields.size(), false);
    QStringList quoted;
    for (const QString& column : keyColumns) {
        quoted << TableStore::quote(column);
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].name.compare(column, Qt::CaseInsensitive) == 0)
                m_keyFields[i] = true;
    }
    // With no key columns m_keySql stays empty and keys hold only the row id, so the order is row
    // id order.
    if (!quoted.isEmpty())
        m_keySql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?1")
                       .arg(quoted.join(QLatin1Char(',')), store.quotedTable());
}

bool ViewOrder::keyedBy(const std::vector<bool>& fields) const {
    for (size_t i = 0; i < fields.size() && i < m_keyFields.size(); ++i)
        if (fields[i] && m_keyFields[i])
            return true;
    return false;
}

ViewOrder::Key ViewOrder::read(TableStore& store, qint64 rowId) const {
    Key key;
    key.rowId = rowId;
    if (m_keySql.isEmpty())
        return key;
    sqlite3_stmt* st = store.query(m_keySql);
    sqlite3_bind_int64(st, 1, rowId);
    const int columns = sqlite3_column_count(st);
    key.parts.resize(columns);
    // When the row id is not found the parts stay typed null, so that key sorts ahead of every row
    // with a non-null first key.
    if (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
            Part& p = key.parts[c];
            p.type = sqlite3_column_type(st, c);
            if (p.type == SQLITE_INTEGER)
                p.integer = sqlite3_column_int64(st, c);
            else if (p.type == SQLITE_FLOAT)
                p.real = sqlite3_column_double(st, c);
            else if (p.type != SQLITE_NULL)
                p.bytes = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                     sqlite3_column_bytes(st, c));
        }
    // Reset after the single step so the statement can be bound and stepped again.
    sqlite3_reset(st);
    return key;
}

int ViewOrder::compare(const Part& a, const Part& b) {
    // Storage class decides first, so any number sorts before any text whatever its value.
    const int classA = storageClass(a.type), classB = storageClass(b.type);
    if (classA != classB)
        return order(classA, classB);
    if (a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER)
        return order(a.integer, b.integer);
    if (a.type == SQLITE_FLOAT && b.type == SQLITE_FLOAT)
        return order(a.real, b.real);
    if (a.type == SQLITE_INTEGER && b.type == SQLITE_FLOAT)
        return compareIntegerReal(a.integer, b.real);
    if (a.type == SQLITE_FLOAT && b.type == SQLITE_INTEGER)
        return -compareIntegerReal(b.integer, a.real);
    // Two nulls are equal here, leaving the decision to later parts or the row id.
    if (classA == 0)
        return 0;
    // Text and blob compare by bytes, a prefix first: "ab" before "abc".
    const qsizetype common = std::min(a.bytes.size(), b.bytes.size());
    if (const int bytes = common ? std::memcmp(a.bytes.constData(), b.bytes.constData(), common) : 0)
        return order(bytes, 0);
    return order(a.bytes.size(), b.bytes.size());
}

bool ViewOrder::before(const Key& a, const Key& b) {
    // Both keys come from the same SELECT and hold the same number of parts; a full tie falls to
    // the row id, so two distinct rows never compare equal.
    for (size_t i = 0; i < a.parts.size(); ++i)
        if (const int c = compare(a.parts[i], b.parts[i]))
            return c < 0;
    return a.rowId < b.rowId;
}

bool ViewOrder::fits(TableStore& store, const Key& key, int count, const std::function<qint64(int)>& other,
                     int at) const {
    // A position outside 0..count, such as the -1 default of alsoTry, never fits. Each neighbour
    // check reads that neighbour's key from the file.
    if (at < 0 || at > count)
        return false;
    return (at == 0 || before(read(store, other(at - 1)), key)) &&
           (at == count || before(key, read(store, other(at))));
}

// Where a row with this key belongs among `count` other rows in this order; `hint` or `alsoTry`,
// where it fits, is taken without the search, which spares an append its key reads.
int ViewOrder::slot(TableStore& store, const Key& key, int count, const std::function<qint64(int)>& other,
                    int hint, int alsoTry) const {
    if (fits(store, key, count, other, hint))
        return hint;
    if (alsoTry != hint && fits(store, key, count, other, alsoTry))
        return alsoTry;
    // Binary search for the first row not before the key; with count 4 it reads at most three
    // keys.
    int low = 0, high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (before(read(store, other(middle)), key))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

int ViewOrder::place(TableStore& store, RowIds& rows, int from) const {
    const qint64 rowId = rows[from];
    // The row's own slot is hidden from the search: count is size - 1 and index j maps to rows[j]
    // below from, rows[j + 1] from there on, so for rows a,b,c,d and from 1 the others are a,c,d.
    // The old position is the hint, so a row that still fits costs two neighbour reads and no
    // move.
    const int target = slot(
        store, read(store, rowId), rows.size() - 1, [&](int j) { return rows[j < from ? j : j + 1]; }, from);
    // The target counts among the other rows, so erasing first and then inserting at target puts
    // the row between other(target - 1) and other(target).
    if (target != from) {
        rows.erase(from);
        rows.insert(target, rowId);
    }
    return target;
}

int ViewOrder::insert(TableStore& store, RowIds& rows, qint64 rowId, int hint) {
    // Before the first insert m_lastInserted is -1, so the second guess is position 0.
    const int target = slot(
        store, read(store, rowId), rows.size(), [&](int j) { return rows[j]; }, hint, m_lastInserted + 1);
    rows.insert(target, rowId);
    // Remembered so the next insert tries the place just after this row.
    m_lastInserted = target;
    return target;
}

} // namespace tz::db
