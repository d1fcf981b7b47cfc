#pragma once

#include "platform/report/RowSource.h"

#include <QStringList>
#include <vector>

namespace tz::report {

// Rows held in memory, for layouts tested without a table file.
class MemoryRowSource : public RowSource {
public:
    explicit MemoryRowSource(QStringList fields);

    void append(QVariantList row);

    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString& field) const override;
    QString displayText(const QString& field) const override;

private:
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    std::size_t m_current = 0;
};

} // namespace tz::report
