#include "platform/db/RowIds.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using tz::db::RowIds;

void expectSame(const RowIds& ids, const std::vector<qint64>& expected) {
    ASSERT_EQ(ids.size(), static_cast<int>(expected.size()));
    for (int i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], expected[static_cast<size_t>(i)]) << "at " << i;
}

// Deletes row after row at one place (a purge), empties from the front, inserts at the front and at
// the end, and jumps about at random: the ids always read as a plain vector given the same changes.
TEST(RowIdsTest, InsertsAndDeletesAnywhereKeepTheOrderOfAPlainVector) {
    RowIds ids;
    std::vector<qint64> expected;
    ids.assign({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 4; ++i) {
        ids.erase(3);
        expected.erase(expected.begin() + 3);
    }
    expectSame(ids, expected);
    EXPECT_EQ(ids.find(8), 3);
    EXPECT_EQ(ids.find(4), -1) << "a deleted id is gone";

    std::mt19937 random(14);
    for (qint64 n = 100; n < 3000; ++n) {
        const int size = static_cast<int>(expected.size());
        const int kind = static_cast<int>(random() % 4);
        if (kind == 0 && size > 0) {
            const int at = static_cast<int>(random() % size);
            ids.erase(at);
            expected.erase(expected.begin() + at);
        } else {
            const int at = kind == 1 ? 0 : kind == 2 ? size : static_cast<int>(random() % (size + 1));
            ids.insert(at, n);
            expected.insert(expected.begin() + at, n);
        }
    }
    expectSame(ids, expected);
    for (size_t i = 0; i < expected.size(); i += 97)
        EXPECT_EQ(ids.find(expected[i]), static_cast<int>(i));

    while (!expected.empty()) {
        ids.erase(0);
        expected.erase(expected.begin());
    }
    EXPECT_TRUE(ids.empty());
    ids.push_back(7);
    expectSame(ids, {7});
}

} // namespace
