/*
 * Tests the locale-aware number functions under Polish and American settings from RegionalTest.
 * formatGeneral gives the shortest text of up to fifteen significant digits, with exponent form
 * for very large or small values. formatNumber adds group separators and fixed decimals, and
 * readNumber parses the regional form or throws ConvertError naming the text.
 */
#include "platform/os/NumberFormat.h"

#include "RegionalTest.h"
#include "platform/os/Errors.h"

#include <cmath>

namespace {

using NumberFormatTest = RegionalTest;

// 0.1 + 0.2 is slightly above 0.3 but prints as 0,3 at fifteen digits. 1234567890123456 has
// sixteen digits, so it turns into exponent form rounded to 1,23456789012346E15. 0.00001 stays
// plain, while 1.5e-7 goes to exponent form.
TEST_F(NumberFormatTest, GeneralFormIsTheShortestTextOfFifteenDigits) {
    usePolish();
    const std::pair<double, const char*> cases[] = {
        {12.2, "12,2"},
        {10, "10"},
        {0, "0"},
        {-1.5, "-1,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3 * 1000, "666,666666666667"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1,23456789012346E15"},
        {1e20, "1E20"},
        {0.00001, "0,00001"},
        {0.000015, "0,000015"},
        {1.5e-7, "1,5E-7"},
        {-2.5e-9, "-2,5E-9"},
        {8.61, "8,61"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(tz::os::formatGeneral(value), QString::fromUtf8(text)) << value;
    useAmerican();
    EXPECT_EQ(tz::os::formatGeneral(12.2), "12.2");
    EXPECT_EQ(tz::os::formatGeneral(1234567.25), "1234567.25");
}

// In the expected results, -0.001 rounds to 0,00 with no minus sign, and 999.999 carries over to 1
// 000,00. With 6 significant digits, 12345.678 becomes 12345.7, padded to two decimals as ",70".
// Thirteen integer digits exceed 10, so that value is shown in exponent form.
TEST_F(NumberFormatTest, NumberFormHasGroupsAndFixedDecimals) {
    usePolish();
    const QString g = group();
    EXPECT_EQ(tz::os::formatNumber(12345.5, 10, 2), "12" + g + "345,50");
    EXPECT_EQ(tz::os::formatNumber(0, 10, 2), "0,00");
    EXPECT_EQ(tz::os::formatNumber(-0.001, 10, 2), "0,00");
    EXPECT_EQ(tz::os::formatNumber(999.999, 10, 2), "1" + g + "000,00");
    EXPECT_EQ(tz::os::formatNumber(-1234567.891, 10, 2), "-1" + g + "234" + g + "567,89");
    EXPECT_EQ(tz::os::formatNumber(1234.5, 10, 0), "1" + g + "235");
    EXPECT_EQ(tz::os::formatNumber(12345.678, 6, 2), "12" + g + "345,70");
    EXPECT_EQ(tz::os::formatNumber(1234567890123.0, 10, 2), "1,23456789E12");
    useAmerican();
    EXPECT_EQ(tz::os::formatNumber(12345.5, 10, 2), "12,345.50");
}

// Spaces around the number, a plus sign, a missing integer or fraction part and an exponent in
// either case are all expected to be accepted.
TEST_F(NumberFormatTest, ReadsNumbersOfTheRegionalForm) {
    usePolish();
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5}, {" -2,25 ", -2.25}, {"+3", 3},      {"0,00", 0},   {",5", 0.5},
        {"7,", 7},    {"1,5E3", 1500},    {"2e-2", 0.02}, {"1E+2", 100},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(tz::os::readNumber(QString::fromUtf8(text)), value) << text;
    useAmerican();
    EXPECT_DOUBLE_EQ(tz::os::readNumber("1.5"), 1.5);
}

// Under Polish settings a dot, a space or a group separator inside the number is refused. An
// overflow such as 1e999 is refused too, and each error quotes the exact text.
TEST_F(NumberFormatTest, RefusesOtherTextsNamingThemInTheError) {
    usePolish();
    const QString texts[] = {
        "1.5", "1 000,5", "1" + group() + "000", "", " ", "1,5,0", "abc", "-", ",", "1e", "e5", "1,5x",
        "--1", "1e999"};
    for (const QString& text : texts) {
        try {
            tz::os::readNumber(text);
            ADD_FAILURE() << "read: '" << text.toStdString() << "'";
        } catch (const tz::os::ConvertError& error) {
            EXPECT_EQ(error.message(), "'" + text + "' nie jest poprawną liczbą");
        }
    }
    useAmerican();
    EXPECT_THROW(tz::os::readNumber("1,5"), tz::os::ConvertError);
}

// Each value, formatted and read back under each locale, is expected to give the same double.
TEST_F(NumberFormatTest, GeneralFormReadsBackToTheSameValue) {
    for (auto use : {&RegionalTest::usePolish, &RegionalTest::useAmerican}) {
        use();
        for (double value : {12.2, -0.07, 1e-7, 2.87, 123456.789, 1e20})
            EXPECT_DOUBLE_EQ(tz::os::readNumber(tz::os::formatGeneral(value)), value);
    }
}

} // namespace
