/*
 * Checks purgeRange, which builds the range of purchase days a purge deletes from a purge choice,
 * today's date and a chosen year. A table of cases places a purchase day on each side of every
 * boundary. It covers month ends, year ends, leap and century years, a far past day and an empty
 * date, and checks each against PurgeRange::contains on the day number. Two more tests check that
 * a fraction of a day falls with its whole day, and that year 10000 throws ConvertError.
 */
#include "app/purchases/PurgeRange.h"

#include "platform/os/DayNumber.h"
#include "platform/os/Errors.h"

#include <gtest/gtest.h>

namespace {

using C = PurgeChoice;

// One table entry: chosenYear matters only for ChosenYear, and deleted is the expected answer of
// contains for that day.
struct Case {
    const char* today;
    PurgeChoice choice;
    int chosenYear;
    const char* day; // nullptr: an empty purchase date
    bool deleted;
};

// A null pointer becomes day number 0.0, which stands for the empty purchase date. Any other
// string is parsed as an ISO date and converted.
double dayNumber(const char* iso) {
    return iso ? tz::os::toDayNumber(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate)) : 0.0;
}

// Used only in failure messages; the choice is printed as its integer value.
std::string describe(const Case& c) {
    return std::string("today ") + c.today + ", choice " + std::to_string(int(c.choice)) + ", year " +
           std::to_string(c.chosenYear) + ", day " + (c.day ? c.day : "(empty)");
}

// The two age choices delete an empty date, while ChosenYear never does. ChosenYear also deletes
// nothing when the year is today's year or later: with today 2026-06-15, years 2026 and 2027
// delete nothing.
TEST(PurgeRangeTest, EachChoiceDeletesExactlyItsDays) {
    // Worked boundary for today 2026-12-14: three months back is September, so 2026-09-30 is
    // deleted and 2026-10-01 kept. For 2027-01-05 the boundary crosses the year end to 2026-10-31.
    // For a day in May the boundary is the last day of February: 29th in 2028, 2048 and 2000, 28th
    // in 2027 and 2100.
    const Case cases[] = {
        // older than two months: up to the last day of the month three months back
        {"2026-12-14", C::OlderThanTwoMonths, 0, "2026-09-30", true},
        {"2026-12-14", C::OlderThanTwoMonths, 0, "2026-10-01", false},
        {"2026-12-01", C::OlderThanTwoMonths, 0, "2026-09-30", true},
        {"2026-12-31", C::OlderThanTwoMonths, 0, "2026-10-01", false},
        {"2027-01-05", C::OlderThanTwoMonths, 0, "2026-10-31", true},
        {"2027-01-05", C::OlderThanTwoMonths, 0, "2026-11-01", false},
        {"2027-02-28", C::OlderThanTwoMonths, 0, "2026-11-30", true},
        {"2027-02-28", C::OlderThanTwoMonths, 0, "2026-12-01", false},
        {"2027-03-20", C::OlderThanTwoMonths, 0, "2026-12-31", true},
        {"2027-03-20", C::OlderThanTwoMonths, 0, "2027-01-01", false},
        {"2026-06-30", C::OlderThanTwoMonths, 0, "2026-03-31", true},
        {"2026-06-30", C::OlderThanTwoMonths, 0, "2026-04-01", false},
        {"2026-07-31", C::OlderThanTwoMonths, 0, "2026-04-30", true},
        {"2026-07-31", C::OlderThanTwoMonths, 0, "2026-05-01", false},
        {"2028-05-10", C::OlderThanTwoMonths, 0, "2028-02-29", true},
        {"2028-05-10", C::OlderThanTwoMonths, 0, "2028-03-01", false},
        {"2027-05-10", C::OlderThanTwoMonths, 0, "2027-02-28", true},
        {"2027-05-10", C::OlderThanTwoMonths, 0, "2027-03-01", false},
        {"2048-05-10", C::OlderThanTwoMonths, 0, "2048-02-29", true},
        {"2048-05-10", C::OlderThanTwoMonths, 0, "2048-03-01", false},
        {"2100-05-31", C::OlderThanTwoMonths, 0, "2100-02-28", true},
        {"2100-05-31", C::OlderThanTwoMonths, 0, "2100-03-01", false},
        {"2000-05-01", C::OlderThanTwoMonths, 0, "2000-02-29", true},
        {"2000-05-01", C::OlderThanTwoMonths, 0, "2000-03-01", false},
        {"2026-12-14", C::OlderThanTwoMonths, 0, "1850-01-01", true},
        {"2026-12-14", C::OlderThanTwoMonths, 0, nullptr, true},
        // all past years: everything before 1 January of the current year
        {"2026-01-01", C::AllPastYears, 0, "2025-12-31", true},
        {"2026-01-01", C::AllPastYears, 0, "2026-01-01", false},
        {"2026-12-31", C::AllPastYears, 0, "2025-12-31", true},
        {"2026-12-31", C::AllPastYears, 0, "2026-01-01", false},
        {"2026-12-31", C::AllPastYears, 0, "2026-12-31", false},
        {"2026-06-15", C::AllPastYears, 0, "1850-01-01", true},
        {"2026-06-15", C::AllPastYears, 0, nullptr, true},
        // a chosen year, only while it is a past one; never an empty date
        {"2026-06-15", C::ChosenYear, 2024, "2023-12-31", false},
        {"2026-06-15", C::ChosenYear, 2024, "2024-01-01", true},
        {"2026-06-15", C::ChosenYear, 2024, "2024-02-29", true},
        {"2026-06-15", C::ChosenYear, 2024, "2024-12-31", true},
        {"2026-06-15", C::ChosenYear, 2024, "2025-01-01", false},
        {"2026-06-15", C::ChosenYear, 2024, nullptr, false},
        {"2026-01-01", C::ChosenYear, 2025, "2025-12-31", true},
        {"2026-06-15", C::ChosenYear, 2026, "2026-01-01", false},
        {"2026-06-15", C::ChosenYear, 2026, "2026-06-01", false},
        {"2026-06-15", C::ChosenYear, 2027, "2027-03-01", false},
    };
    // Each case builds its own range from its own today, so the cases do not depend on one
    // another.
    for (const Case& c : cases) {
        const PurgeRange range =
            purgeRange(c.choice, QDate::fromString(QString::fromLatin1(c.today), Qt::ISODate), c.chosenYear);
        EXPECT_EQ(range.contains(dayNumber(c.day)), c.deleted) << describe(c);
    }
}

TEST(PurgeRangeTest, ATimeOfDayCountsAsItsWholeDay) {
    // With today 2026-12-14 the last deleted day is 2026-09-30.
    const PurgeRange range = purgeRange(C::OlderThanTwoMonths, QDate(2026, 12, 14), 0);
    // A time late on the last deleted day is still inside the range, and a time just after
    // midnight of the next day is outside it. The cut falls on whole days, not on a time.
    EXPECT_TRUE(range.contains(dayNumber("2026-09-30") + 0.99));
    EXPECT_FALSE(range.contains(dayNumber("2026-10-01") + 0.01));
}

TEST(PurgeRangeTest, AYearThatFormsNoDateIsAConversionError) {
    // A chosen year of 10000 must end in ConvertError from purgeRange itself.
    EXPECT_THROW(purgeRange(C::ChosenYear, QDate(2026, 6, 15), 10000), tz::os::ConvertError);
}

} // namespace
