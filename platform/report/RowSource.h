#pragma once

#include <QString>
#include <QVariant>

namespace tz::report {

// The rows a report walks: a table cursor in its current order, link and filter.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Around a report's walk: what shows the rows need not follow every step.
    virtual void beginWalk() {}
    virtual void endWalk() {}
    // How many rows a walk will meet, or -1 when that is not known beforehand.
    virtual int rowCount() const { return -1; }

    // A null QVariant is an empty field.
    virtual QVariant value(const QString& field) const = 0;
    virtual QString displayText(const QString& field) const = 0;
};

} // namespace tz::report
