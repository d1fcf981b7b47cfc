/*
 * Checks that ZaokraglijDoGroszy rounds an amount in place to hundredths, with halves going
 * upward, so each result equals the double nearest the rounded value. The exceptions are a
 * negative sum that comes out one step off, negative half a grosz, and non-finite input.
 */
#include "app/registers/ZaokraglijDoGroszy.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Case {
    double amount;
    double expected;
};

// ZaokraglijDoGroszy changes the amount passed to it, so the local copy is returned after the
// call.
double rounded(double amount) {
    ZaokraglijDoGroszy(amount);
    return amount;
}

TEST(ZaokraglijDoGroszy, RoundsHundredthsHalfUpwardExactToTheDouble) {
    const Case cases[] = {
        {2.345, 2.35},      {2.355, 2.36},   {0.005, 0.01},     {1.005, 1.01},
        {2.675, 2.68},      {19.995, 20.00}, {1.2349999, 1.23}, {100, 100.00},
        {-1.005, -1.00},    {-2.345, -2.34}, {-19.995, -19.99}, {0.00499999, 0.00},
        {0.01499999, 0.02}, {0, 0},          {12.5, 12.5},      {4503599627370496.0, 4503599627370496.0},
        {1.5006, 1.50},     {2.1935, 2.19},  {0.615, 0.62},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rounded(c.amount), c.expected) << "amount " << c.amount;
}

// Half upward sends -0.005 to zero, and the result must be +0.0 rather than -0.0.
TEST(ZaokraglijDoGroszy, NegativeHalfGroszGivesPositiveZero) {
    const double r = rounded(-0.005);
    EXPECT_EQ(r, 0.0);
    EXPECT_FALSE(std::signbit(r));
}

TEST(ZaokraglijDoGroszy, SumIsRoundedOnceFromTheWholePartAndTheNearestHundredths) {
    // -7 + nearest(-0.94) lands one step toward zero from the double nearest -7.94.
    const double r = rounded(-7.945);
    EXPECT_EQ(r, std::nextafter(-7.94, 0.0));
    EXPECT_EQ(QString::number(r, 'f', 2).toStdString(), "-7.94");
}

// NaN stays NaN and infinity stays infinity; neither is turned into a number.
TEST(ZaokraglijDoGroszy, LeavesNonFiniteAmountsAlone) {
    EXPECT_TRUE(std::isnan(rounded(NAN)));
    EXPECT_EQ(rounded(INFINITY), INFINITY);
}

} // namespace
