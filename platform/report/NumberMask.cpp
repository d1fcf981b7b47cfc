/*
 * Checks that a mask is one zero, optionally followed by a point and more zeros, and keeps the
 * count of those zeros as the number of decimals that format prints.
 */
#include "platform/report/NumberMask.h"

#include "platform/report/ReportTexts.h"

#include <QRegularExpression>
#include <stdexcept>

namespace tz::report {

NumberMask::NumberMask(const QString& mask) : m_text(mask) {
    static const QRegularExpression form("^0(\\.(0+))?$");
    const auto match = form.match(mask);
    if (!match.hasMatch())
        throw std::invalid_argument(reportText(ReportText::BadMask).arg(mask).toStdString());
    // For example, "0.00" captures "00" and gives 2 decimals, while "0" leaves group 2 unmatched,
    // so its length is 0.
    m_decimals = int(match.capturedLength(2));
}

QString NumberMask::format(double value, QChar decimalSeparator) const {
    QString text = QString::number(value, 'f', m_decimals);
    // A value that rounds to zero prints without a sign.
    if (text.startsWith('-') && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text.replace('.', decimalSeparator);
}

} // namespace tz::report
