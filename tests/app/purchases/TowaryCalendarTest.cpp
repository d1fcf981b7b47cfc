/*
 * Tests the month and quarter arithmetic of the purchase review against a clock whose today each
 * test sets. February is checked against the Gregorian rule and every month's length in a common
 * and a leap year. The month, quarter and chosen-month results are then checked from fixed todays.
 */
#include "app/purchases/TowaryCalendar.h"

#include "platform/os/Clock.h"

#include <gtest/gtest.h>

namespace {

class TowaryCalendarTest : public ::testing::Test {
protected:
    // Gives setToday a null date after each test, so a day fixed by one test does not reach the
    // next.
    void TearDown() override { tz::os::setToday(QDate()); }
};

TEST_F(TowaryCalendarTest, FebruaryFollowsTheGregorianLeapRule) {
    // 1900 and 2100 divide by 100 but not 400, so they get 28 days; 2000 and 2400 divide by 400
    // and get 29.
    const struct {
        quint16 year;
        quint16 days;
    } cases[] = {{2023, 28}, {2024, 29}, {2004, 29}, {1900, 28},
                 {2000, 29}, {2096, 29}, {2100, 28}, {2400, 29}};
    for (const auto& c : cases)
        EXPECT_EQ(DniLutego(c.year), c.days) << c.year;
}

TEST_F(TowaryCalendarTest, DaysOfEveryMonth) {
    const quint16 days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (quint16 month = 1; month <= 12; ++month) {
        EXPECT_EQ(DniMiesiaca(2025, month), days[month - 1]) << month;
        // Only February differs between 2024 and 2025.
        EXPECT_EQ(DniMiesiaca(2024, month), month == 2 ? 29 : days[month - 1]) << month;
    }
}

TEST_F(TowaryCalendarTest, CurrentMonthEndsOnItsLastDay) {
    // 2096 is a leap year and 2100 is not, so the month's last day is 29 in one and 28 in the
    // other.
    tz::os::setToday(QDate(2096, 2, 3));
    quint16 year, month, last;
    BiezacyMiesiac(year, month, last);
    EXPECT_EQ((QList<int>{year, month, last}), (QList<int>{2096, 2, 29}));
    tz::os::setToday(QDate(2100, 2, 3));
    BiezacyMiesiac(year, month, last);
    EXPECT_EQ((QList<int>{year, month, last}), (QList<int>{2100, 2, 28}));
}

TEST_F(TowaryCalendarTest, QuarterOfEachMonth) {
    // Each month maps to its quarter's first and last month and that last month's length, e.g. May
    // gives 4, 6, 30.
    const struct {
        int month, first, last, lastDay;
    } cases[] = {{1, 1, 3, 31}, {2, 1, 3, 31},    {3, 1, 3, 31},    {4, 4, 6, 30},
                 {5, 4, 6, 30}, {6, 4, 6, 30},    {7, 7, 9, 30},    {8, 7, 9, 30},
                 {9, 7, 9, 30}, {10, 10, 12, 31}, {11, 10, 12, 31}, {12, 10, 12, 31}};
    for (const auto& c : cases) {
        tz::os::setToday(QDate(2025, c.month, 1));
        quint16 year, first, last, lastDay;
        BiezacyKwartal(year, first, last, lastDay);
        EXPECT_EQ((QList<int>{year, first, last, lastDay}), (QList<int>{2025, c.first, c.last, c.lastDay}))
            << c.month;
    }
}

TEST_F(TowaryCalendarTest, ChosenMonthIsOfTodaysYear) {
    tz::os::setToday(QDate(2024, 1, 15));
    // Only an exact item text picks a month in today's year. A different case, a missing letter or
    // a missing trailing space falls back to January, ending on today, the 15th.
    const struct {
        const char* name;
        int month, lastDay;
    } cases[] = {
        {"styczeń", 1, 31},
        {"luty", 2, 29},
        {"kwiecień ", 4, 30},
        {"pazdziernik", 10, 31},
        {"grudzień", 12, 31},
        // not an item: today's month up to today
        {"kwiecień", 1, 15},
        {"Luty", 1, 15},
        {"lut", 1, 15},
        {"Wybierz m-c", 1, 15},
    };
    for (const auto& c : cases) {
        quint16 year, month, lastDay;
        WybranyMiesiac(QString::fromUtf8(c.name), year, month, lastDay);
        EXPECT_EQ((QList<int>{year, month, lastDay}), (QList<int>{2024, c.month, c.lastDay})) << c.name;
    }
}

} // namespace
