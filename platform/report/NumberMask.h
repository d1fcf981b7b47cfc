#pragma once

#include <QChar>
#include <QString>

namespace tz::report {

// A display mask of the form "0" or "0.00": fixed decimals, no thousands separator.
class NumberMask {
public:
    explicit NumberMask(const QString& mask);

    QString format(double value, QChar decimalSeparator) const;
    const QString& text() const { return m_text; }

private:
    QString m_text;
    int m_decimals = 0;
};

} // namespace tz::report
