#pragma once

#include <QChar>
#include <QDate>
#include <QString>

namespace tz::report {

// The regional settings and the date that printed items use, taken once per prepared report.
struct Regional {
    QString shortDateFormat;
    QChar decimalSeparator;
    QDate today;
};

Regional currentRegional();

} // namespace tz::report
