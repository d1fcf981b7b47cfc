#include "platform/report/Regional.h"

#include <QLocale>

namespace tz::report {

Regional currentRegional() {
    const QLocale locale;
    return {locale.dateFormat(QLocale::ShortFormat), locale.decimalPoint().front(), QDate::currentDate()};
}

} // namespace tz::report
