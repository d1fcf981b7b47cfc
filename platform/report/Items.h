#pragma once

#include "platform/report/Item.h"
#include "platform/report/NumberMask.h"

#include <memory>

namespace tz::db {
class Table;
}

namespace tz::report {

class Label : public Item {
public:
    Label(QString name, QString caption, Geometry geometry);

    const QString& caption() const { return m_caption; }
    void setCaption(QString caption);

    QString text(const ItemContext& context) const override;

private:
    QString m_caption;
};

// A field of the current row: its display text, "True"/"False" for a logical, nothing when empty; with a
// mask the value as a number, an empty one as zero.
class DataField : public Item {
public:
    // Without a source of its own the field reads the rows the report walks.
    DataField(QString name, QString field, Geometry geometry, const RowSource* source = nullptr);
    // The field of whatever row that table stands on while the report prints.
    DataField(QString name, QString field, Geometry geometry, tz::db::Table& table);

    const QString& field() const { return m_field; }
    DataField& setMask(const QString& mask);

    QString text(const ItemContext& context) const override;

private:
    QString m_field;
    std::unique_ptr<RowSource> m_ownSource;
    const RowSource* m_source;
    std::optional<NumberMask> m_mask;
};

enum class SystemData { Date, PageNumber, DetailNumber };

// Its prefix followed by the date in the short date format, the page number or the running detail number.
class SystemField : public Item {
public:
    SystemField(QString name, SystemData data, QString prefix, Geometry geometry);

    QString text(const ItemContext& context) const override;

private:
    SystemData m_data;
    QString m_prefix;
};

// The total of a field over every detail row of the report; empty values add nothing.
class SumField : public Item {
public:
    SumField(QString name, QString field, const QString& mask, Geometry geometry);

    const QString& field() const { return m_field; }

    QString text(const ItemContext& context) const override;
    void accumulate(const RowSource& rows) override;
    void reset() override;

private:
    QString m_field;
    NumberMask m_mask;
    double m_total = 0;
};

} // namespace tz::report
