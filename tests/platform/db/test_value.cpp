/*
 * Checks that two default-constructed values compare equal.
 */
#include "platform/db/Errors.h"
#include "platform/db/Value.h"

#include <gtest/gtest.h>

using namespace tz::db;

TEST(Value, NullEqualsOnlyNull) {
    EXPECT_TRUE(Value() == Value());
}
