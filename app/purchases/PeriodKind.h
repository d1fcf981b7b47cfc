#pragma once

// The review window's period kinds, by their position in its period list.
enum PeriodKind {
    CalendarDay,
    Today,
    Yesterday,
    ThisMonth,
    LastMonth,
    ThisQuarter,
    LastQuarter,
    ThisYear,
    LastYear,
    ChosenMonth,
    ChosenRange,
    WholePeriod
};
