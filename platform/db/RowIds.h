#pragma once

#include <QtGlobal>
#include <vector>

namespace tz::db {

// The row ids of a view in order. The free room of the vector sits where the last insert or delete
// was, so a walk that deletes row after row (a purge, the emptying of a table) or that inserts at
// one place costs constant time per row however long the view is.
class RowIds {
public:
    int size() const { return static_cast<int>(m_ids.size() - m_gapLength); }
    bool empty() const { return size() == 0; }
    qint64 operator[](int i) const {
        return m_ids[static_cast<size_t>(i) + (static_cast<size_t>(i) < m_gapStart ? 0 : m_gapLength)];
    }
    void clear();
    void assign(std::vector<qint64> ids);
    void push_back(qint64 id) { insert(size(), id); }
    void insert(int at, qint64 id);
    void erase(int at);
    int find(qint64 id) const; // -1 when the view does not hold the row

private:
    void moveGap(size_t to);

    std::vector<qint64> m_ids;
    size_t m_gapStart = 0, m_gapLength = 0;
};

} // namespace tz::db
