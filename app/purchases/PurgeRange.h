#pragma once

#include <QDate>

// The purchase days that one purge choice deletes, both bounds inclusive, as whole day numbers.
// Each choice keeps every day from 1 January of the current year on.
struct PurgeRange {
    double first;
    double last;

    // A day with a time of day counts as its whole day; an empty day is day 0.
    bool contains(double dayNumber) const;
};

enum class PurgeChoice { AllPastYears = 0, ChosenYear = 1, OlderThanTwoMonths = 2 };

// The range of a choice on `today`; `chosenYear` counts only for ChosenYear. ConvertError when a
// bound forms no date.
PurgeRange purgeRange(PurgeChoice choice, const QDate& today, int chosenYear);
