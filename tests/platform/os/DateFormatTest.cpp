/*
 * Checks date formatting and parsing under the Polish and American regional settings that the
 * RegionalTest fixture switches between. It also covers the fixed clock that missing and two-digit
 * years depend on, and the day-number conversion whose day 0 is 30 December 1899.
 */
#include "platform/os/DateFormat.h"

#include "RegionalTest.h"
#include "platform/os/DayNumber.h"
#include "platform/os/Errors.h"

#include <cmath>

namespace {

using DateFormatTest = RegionalTest;

// A fixed date used to check the names of days and months.
const QDate wednesday(2003, 5, 14);

TEST_F(DateFormatTest, PatternsUnderPolishSettings) {
    usePolish();
    EXPECT_EQ(tz::os::formatDate("d mmmm", wednesday), "14 maj");
    EXPECT_EQ(tz::os::formatDate("d mmmm, yyyy", wednesday), "14 maj, 2003");
    EXPECT_EQ(tz::os::formatDate("dddd", wednesday), QString::fromUtf8("środa"));
    // Text in double or single quotes is copied as it stands, so the quoted dd is not replaced by
    // the day.
    EXPECT_EQ(tz::os::formatDate("yyyy\"-\"mm\"-\"dd", QDate(2004, 3, 1)), "2004-03-01");
    EXPECT_EQ(tz::os::formatDate("d.m.yy 'dd'", QDate(2004, 3, 1)), "1.3.04 dd");
    EXPECT_EQ(tz::os::formatShortDate(wednesday), "14.05.2003");
    // The ddddd pattern yields the same text as formatShortDate.
    EXPECT_EQ(tz::os::formatDate("ddddd", wednesday), "14.05.2003");
}

TEST_F(DateFormatTest, PatternsUnderAmericanSettings) {
    useAmerican();
    EXPECT_EQ(tz::os::formatDate("d mmmm, yyyy", wednesday), "14 May, 2003");
    EXPECT_EQ(tz::os::formatDate("DDDD", wednesday), "Wednesday");
    EXPECT_EQ(tz::os::formatShortDate(wednesday), "5/14/03");
}

TEST_F(DateFormatTest, ReadsShortDates) {
    // Today is fixed because a missing year takes the current one and two-digit years are placed
    // relative to it.
    tz::os::setToday(QDate(2025, 1, 15));
    usePolish();
    // With today fixed, "1.3" takes the current year, 2025. "75" reads as 1975 while "74" reads as
    // 2074, so the two-digit window splits between those values. Surrounding spaces are ignored.
    const std::pair<const char*, QDate> cases[] = {
        {"14.05.2003", wednesday},          {" 1.3.2004 ", QDate(2004, 3, 1)}, {"1.3", QDate(2025, 3, 1)},
        {"1.3.04", QDate(2004, 3, 1)},      {"1.3.75", QDate(1975, 3, 1)},     {"1.3.74", QDate(2074, 3, 1)},
        {"29.02.2024", QDate(2024, 2, 29)},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(tz::os::readShortDate(text), date) << text;
    useAmerican();
    EXPECT_EQ(tz::os::readShortDate("5/14/2003"), wednesday);
    EXPECT_EQ(tz::os::readShortDate("5/14/03"), wednesday);
}

TEST_F(DateFormatTest, RefusesTextsThatFormNoDate) {
    usePolish();
    // Each text must throw ConvertError with the text quoted in the message, so reaching
    // ADD_FAILURE means the text was wrongly accepted. The list covers an invalid day, slashes
    // under Polish settings, empty text, too many parts, a five-digit year, day 0 and a negative
    // month.
    for (const char* text : {"29.02.2025", "31.04.2003", "14/05/2003", "", "abc", "1.2.3.4", "14.05.20031",
                             "0.1.2003", "14.-5.2003"}) {
        try {
            tz::os::readShortDate(text);
            ADD_FAILURE() << "read: '" << text << "'";
        } catch (const tz::os::ConvertError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' nie jest poprawną datą").arg(text));
        }
    }
}

TEST_F(DateFormatTest, ShortDateReadsBackUnderBothSettings) {
    tz::os::setToday(QDate(2025, 1, 15));
    // The two fixture functions are called without an object, so they are static members.
    for (auto use : {&RegionalTest::usePolish, &RegionalTest::useAmerican}) {
        use();
        for (const QDate& date :
             {QDate(1999, 12, 31), QDate(2000, 2, 29), QDate(2025, 1, 15), QDate(2060, 7, 4)})
            EXPECT_EQ(tz::os::readShortDate(tz::os::formatShortDate(date)), date)
                << date.toString().toStdString();
    }
}

TEST_F(DateFormatTest, ClockCanBeFixedAndReleased) {
    tz::os::setToday(QDate(2004, 3, 1));
    EXPECT_EQ(tz::os::today(), QDate(2004, 3, 1));
    // An invalid date releases the fixed clock back to the system date.
    tz::os::setToday(QDate());
    EXPECT_EQ(tz::os::today(), QDate::currentDate());
}

TEST(DayNumberTest, DayZeroIsThe30thOfDecember1899) {
    // Counting from day 0, 1 January 1900 is day 2 and 1 January 2000 is day 36526; the conversion
    // must hold in both directions.
    const std::pair<QDate, double> cases[] = {{QDate(1899, 12, 30), 0},
                                              {QDate(1899, 12, 29), -1},
                                              {QDate(1900, 1, 1), 2},
                                              {QDate(2000, 1, 1), 36526}};
    for (const auto& [date, number] : cases) {
        EXPECT_EQ(tz::os::toDayNumber(date), number);
        EXPECT_EQ(tz::os::dateFromDayNumber(number), date);
    }
    EXPECT_EQ(tz::os::dateFromDayNumber(36526.75), QDate(2000, 1, 1));
    // The fraction is cut toward zero: -1.5 gives day -1, not the floored -2.
    EXPECT_EQ(tz::os::dateFromDayNumber(-1.5), QDate(1899, 12, 29));
    // NaN and a number far beyond the date range give an invalid date instead of throwing, whereas
    // converting an invalid date to a number throws.
    EXPECT_FALSE(tz::os::dateFromDayNumber(NAN).isValid());
    EXPECT_FALSE(tz::os::dateFromDayNumber(1e9).isValid());
    EXPECT_THROW(tz::os::toDayNumber(QDate()), tz::os::ConvertError);
}

TEST(DayNumberTest, EncodeDateFollowsTheGregorianCalendar) {
    EXPECT_EQ(tz::os::encodeDate(2024, 2, 29), QDate(2024, 2, 29));
    EXPECT_EQ(tz::os::encodeDate(2000, 2, 29), QDate(2000, 2, 29));
    // 2100 is divisible by 4 yet is no leap year. Month 13 and the years 0 and 10000 are also
    // refused.
    EXPECT_THROW(tz::os::encodeDate(2100, 2, 29), tz::os::ConvertError);
    EXPECT_THROW(tz::os::encodeDate(2025, 13, 1), tz::os::ConvertError);
    EXPECT_THROW(tz::os::encodeDate(0, 1, 1), tz::os::ConvertError);
    EXPECT_THROW(tz::os::encodeDate(10000, 1, 1), tz::os::ConvertError);
}

} // namespace
