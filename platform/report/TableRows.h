#pragma once

#include "platform/report/RowSource.h"

namespace tz::db {
class Table;
}

namespace tz::report {

// The rows of a table cursor as it stands: its index order, master link and filter.
class TableRows : public RowSource {
public:
    explicit TableRows(tz::db::Table& table);

    void first() override;
    void next() override;
    bool eof() const override;
    void beginWalk() override;
    void endWalk() override;
    int rowCount() const override;
    QVariant value(const QString& field) const override;
    QString displayText(const QString& field) const override;

private:
    tz::db::Table& m_table;
};

} // namespace tz::report
