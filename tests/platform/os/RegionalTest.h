#pragma once

#include "platform/os/Clock.h"
#include "platform/os/RegionalLocale.h"

#include <gtest/gtest.h>

// Runs a test under fixed regional settings and a fixed today, both undone afterwards.
class RegionalTest : public ::testing::Test {
protected:
    void TearDown() override {
        tz::os::setRegionalLocale(std::nullopt);
        tz::os::setToday(QDate());
    }
    static void usePolish() { tz::os::setRegionalLocale(QLocale(QLocale::Polish, QLocale::Poland)); }
    static void useAmerican() { tz::os::setRegionalLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    static QString group() { return tz::os::regionalLocale().groupSeparator(); }
};
