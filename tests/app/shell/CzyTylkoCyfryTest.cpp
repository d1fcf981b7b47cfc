/*
 * Checks that CzyTylkoCyfry sets its out-parameter true only for a non-empty string of ASCII
 * digits, rejecting blanks, signs, commas, letters and an Arabic-Indic digit.
 */
#include "app/shell/CzyTylkoCyfry.h"

#include <gtest/gtest.h>

TEST(CzyTylkoCyfry, IsTrueOnlyForANonEmptyRunOfAsciiDigits) {
    const struct {
        const char16_t* text;
        bool digits;
    } cases[] = {
        {u"", false},    {u"0", true},   {u"22", true},  {u" 22", false}, {u"22 ", false},
        {u"2,5", false}, {u"zw", false}, {u"-5", false}, {u"+5", false},  {u"٣", false},
    };
    for (const auto& c : cases) {
        // Starting from the opposite of the expected answer makes a call that leaves the flag
        // untouched fail.
        bool result = !c.digits;
        CzyTylkoCyfry(QString::fromUtf16(c.text), result);
        EXPECT_EQ(result, c.digits) << QString::fromUtf16(c.text).toStdString();
    }
}
