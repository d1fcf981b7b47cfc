/*
 * Checks that a created goods table opens in Browse state and keeps appended rows in the order
 * they were added. After it is closed and reopened, it must still report those rows and the Symbol
 * field's type and size.
 */
#include "TableFixture.h"
#include "platform/db/Errors.h"

using namespace tz::db;

TEST_F(TableFixture, OpensCreatedTableAndStoresRows) {
    createGoods();
    auto t = openTable();
    EXPECT_EQ(t->state(), DataSetState::Browse);
    EXPECT_TRUE(t->isEmpty());
    addRows(*t, {{1, "B", 2.5}, {1, "A", 1.0}});
    EXPECT_EQ(t->recordCount(), 2);
    EXPECT_EQ(symbols(*t), QStringList({"B", "A"}));
    t->close();
    auto again = openTable();
    EXPECT_EQ(again->recordCount(), 2);
    EXPECT_EQ(again->fieldByName("Numer").value(), Value(1));
    EXPECT_EQ(again->fieldByName("Symbol").dataType(), FieldType::Alpha);
    EXPECT_EQ(again->fieldByName("Symbol").size(), 10);
}
