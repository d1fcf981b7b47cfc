/*
 * Tests of Value: a three-way comparison in which null is below every other value, arithmetic in
 * which a null operand gives null, conversions that raise VariantError on null or unreadable
 * input, and dates held as day numbers. Each test runs a table of named cases and reports the name
 * of any case that fails.
 */
#include "platform/db/Errors.h"
#include "platform/db/Value.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tz::db;

// expected is the sign of Value::compare; the loop also checks that == and < agree with it.
struct CompareCase {
    const char* name;
    Value a, b;
    int expected;
};

// The cases cover null against zero, negatives, empty text and false; integers against doubles;
// text ordered by byte, so "a" (0x61) is above "B" (0x42); and a date against its day number, with
// a fraction of a day placing a time above the same day.
TEST(Value, ComparesUnderTheNullRules) {
    const CompareCase cases[] = {
        {"null equals null", Value(), Value(), 0},
        {"null below zero", Value(), Value(0), -1},
        {"null below negative", Value(), Value(-5.0), -1},
        {"null below empty text", Value(), Value(""), -1},
        {"null below false", Value(), Value(false), -1},
        {"value above null", Value(1.5), Value(), 1},
        {"int against double", Value(2), Value(2.0), 0},
        {"double order", Value(1.25), Value(1.5), -1},
        {"text byte order, case counts", Value("a"), Value("B"), 1},
        {"equal text", Value("Abc"), Value("Abc"), 0},
        {"date against its day number", Value::date(QDate(2026, 3, 5)), Value(46086.0), 0},
        {"day with time above the day", Value::date(46086.5), Value::date(46086.0), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Value::compare(c.a, c.b), c.expected) << c.name;
        EXPECT_EQ(c.a == c.b, c.expected == 0) << c.name;
        EXPECT_EQ(c.a < c.b, c.expected < 0) << c.name;
    }
}

struct ArithmeticCase {
    const char* name;
    Value result, expected;
};

// Null on either side gives null; int with int stays Integer except division, which gives a
// double, so 1/4 is 0.25; adding a number to a date adds days and crosses the end of the month.
TEST(Value, ArithmeticWithNullGivesNull) {
    const ArithmeticCase cases[] = {
        {"null + number", Value() + Value(1), Value()},
        {"number + null", Value(2.5) + Value(), Value()},
        {"null * number", Value() * Value(3), Value()},
        {"number - null", Value(3) - Value(), Value()},
        {"number / null", Value(3.0) / Value(), Value()},
        {"negated null", -Value(), Value()},
        {"int + int", Value(2) + Value(3), Value(5)},
        {"int * double", Value(2) * Value(1.25), Value(2.5)},
        {"int / int is a double", Value(1) / Value(4), Value(0.25)},
        {"text + text", Value("ab") + Value("cd"), Value("abcd")},
        {"date + days", Value::date(QDate(2026, 2, 28)) + Value(1), Value::date(QDate(2026, 3, 1))},
    };
    for (const auto& c : cases) {
        // isNull is checked apart from equality because compare treats two nulls as equal.
        EXPECT_EQ(c.result.isNull(), c.expected.isNull()) << c.name;
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
    EXPECT_EQ((Value::date(QDate(2026, 2, 28)) + Value(1)).type(), ValueType::Date);
    EXPECT_EQ((Value(2) + Value(3)).type(), ValueType::Integer);
}

// Every failure carries the same message, whether a null was converted, text was read as a number,
// or text was compared with a number.
TEST(Value, ConversionsOfNullRaiseTheVariantError) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"null to double", [] { (void)Value().toDouble(); }},
        {"null to int", [] { (void)Value().toInt(); }},
        {"null to text", [] { (void)Value().toString(); }},
        {"null to bool", [] { (void)Value().toBool(); }},
        {"letters to double", [] { (void)Value("12a").toDouble(); }},
        {"letters against a number", [] { (void)(Value("x") < Value(1)); }},
    };
    for (const auto& [name, action] : cases) {
        try {
            action();
            ADD_FAILURE() << name << " did not raise";
        } catch (const VariantError& e) {
            EXPECT_STREQ(e.what(), "Invalid variant type conversion") << name;
        }
    }
}

TEST(Value, ConvertsBetweenTypes) {
    EXPECT_DOUBLE_EQ(Value("12.5").toDouble(), 12.5);
    // Ties round to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(Value(2.5).toInt(), 2); // rounds half to even
    EXPECT_EQ(Value(3.5).toInt(), 4);
    EXPECT_EQ(Value(7).toString(), "7");
    // A boolean is written as "True" with a capital letter, and the text "true" reads back as
    // true.
    EXPECT_EQ(Value(true).toString(), "True");
    EXPECT_TRUE(Value("true").toBool());
}

// Day 0 is the first date checked, so a date two days later is 2.0; dateFromDayNumber drops the
// fraction, dateTimeFromDayNumber turns .5 into noon, and an invalid QDate gives a null Value.
TEST(Value, DayNumbersCountFromTheEndOf1899) {
    EXPECT_EQ(dayNumberFromDate(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(dayNumberFromDate(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(dateFromDayNumber(46086.75), QDate(2026, 3, 5));
    EXPECT_EQ(dateTimeFromDayNumber(46086.5), QDateTime(QDate(2026, 3, 5), QTime(12, 0)));
    EXPECT_EQ(Value::date(QDate(2026, 3, 5)).toDate(), QDate(2026, 3, 5));
    EXPECT_TRUE(Value::date(QDate()).isNull());
}
