#pragma once

#include <QChar>
#include <QString>

namespace tz::report {

// What printed items take from the regional settings, read once per prepared report.
struct Regional {
    QString date; // today in the short date format
    QChar decimalSeparator;
};

Regional currentRegional();

} // namespace tz::report
