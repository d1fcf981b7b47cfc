/*
 * A gap buffer: m_ids holds the ids plus m_gapLength unused slots starting at m_gapStart, and
 * operator[] skips over them. insert and erase first move the gap to the logical position, so
 * edits at one spot move no elements after the first.
 */
#include "platform/db/RowIds.h"

#include <algorithm>

namespace tz::db {

void RowIds::clear() {
    m_ids.clear();
    m_gapStart = m_gapLength = 0;
}

void RowIds::assign(std::vector<qint64> ids) {
    m_ids = std::move(ids);
    m_gapStart = m_gapLength = 0;
}

// Moves the elements between the target and the gap across the gap, keeping logical order; e.g.
// with the gap at 5 of length 3 and to=2, elements 2..4 move to 5..7 and the gap becomes slots
// 2..4.
void RowIds::moveGap(size_t to) {
    if (to < m_gapStart)
        std::move_backward(m_ids.begin() + static_cast<std::ptrdiff_t>(to),
                           m_ids.begin() + static_cast<std::ptrdiff_t>(m_gapStart),
                           m_ids.begin() + static_cast<std::ptrdiff_t>(m_gapStart + m_gapLength));
    else if (to > m_gapStart)
        std::move(m_ids.begin() + static_cast<std::ptrdiff_t>(m_gapStart + m_gapLength),
                  m_ids.begin() + static_cast<std::ptrdiff_t>(to + m_gapLength),
                  m_ids.begin() + static_cast<std::ptrdiff_t>(m_gapStart));
    m_gapStart = to;
}

void RowIds::insert(int at, qint64 id) {
    // With no room left, an empty gap may be placed anywhere, so it is put at the physical end and
    // given as many slots as there are ids, at least 16; e.g. 40 ids gain 40 free slots.
    if (m_gapLength == 0) {
        // a full vector grows at its end, which becomes the free room
        m_gapStart = m_ids.size();
        m_gapLength = std::max<size_t>(m_ids.size(), 16);
        m_ids.resize(m_ids.size() + m_gapLength);
    }
    moveGap(static_cast<size_t>(at));
    m_ids[m_gapStart++] = id;
    --m_gapLength;
}

void RowIds::erase(int at) {
    // With the gap at `at`, the erased id is the first slot after it, so widening the gap by one
    // drops it.
    moveGap(static_cast<size_t>(at));
    ++m_gapLength;
}

// The parts before and after the gap are searched separately; a hit after the gap gets its logical
// index by leaving the gap out.
int RowIds::find(qint64 id) const {
    const auto before = m_ids.begin() + static_cast<std::ptrdiff_t>(m_gapStart);
    if (auto it = std::find(m_ids.begin(), before, id); it != before)
        return static_cast<int>(it - m_ids.begin());
    const auto after = before + static_cast<std::ptrdiff_t>(m_gapLength);
    if (auto it = std::find(after, m_ids.end(), id); it != m_ids.end())
        return static_cast<int>(it - after) + static_cast<int>(m_gapStart);
    return -1;
}

} // namespace tz::db
