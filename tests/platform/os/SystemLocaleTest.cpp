/*
 * Checks that Polish settings taken from LANG at start-up drive number formatting, number reading
 * and month names when nothing else overrides them.
 */
#include "platform/os/DateFormat.h"
#include "platform/os/NumberFormat.h"
#include "platform/os/RegionalLocale.h"

#include <gtest/gtest.h>

// Runs with LANG=pl_PL.UTF-8 and no LC_* override (see CMakeLists.txt).
TEST(SystemLocaleTest, LangSelectsPolishRegionalSettings) {
    EXPECT_EQ(tz::os::regionalLocale().language(), QLocale::Polish);
    EXPECT_EQ(tz::os::formatGeneral(12.2), "12,2");
    EXPECT_DOUBLE_EQ(tz::os::readNumber("1,5"), 1.5);
    // "mmmm" is expected to give the full month name in its Polish form, maja.
    EXPECT_EQ(tz::os::formatDate("d mmmm", QDate(2003, 5, 14)), "14 maja");
}
