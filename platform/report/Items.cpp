/*
 * Provides the concrete band items. Label returns its caption, and DataField reads one field from
 * its own row source or from the rows in the context. SystemField prefixes the date, page or
 * detail number taken from the context. SumField adds field values in accumulate and shows the
 * total through its mask until reset.
 */
#include "platform/report/Items.h"

#include "platform/report/TableRows.h"

namespace tz::report {

Label::Label(QString name, QString caption, Geometry geometry)
    : Item(std::move(name), geometry), m_caption(std::move(caption)) {}

void Label::setCaption(QString caption) {
    m_caption = std::move(caption);
}

QString Label::text(const ItemContext&) const {
    return m_caption;
}

DataField::DataField(QString name, QString field, Geometry geometry, const RowSource* source)
    : Item(std::move(name), geometry), m_field(std::move(field)), m_source(source) {}

// m_ownSource is declared before m_source, so the TableRows exists before m_source is pointed at
// it.
DataField::DataField(QString name, QString field, Geometry geometry, tz::db::Table& table)
    : Item(std::move(name), geometry), m_field(std::move(field)),
      m_ownSource(std::make_unique<TableRows>(table)), m_source(m_ownSource.get()) {}

DataField& DataField::setMask(const QString& mask) {
    m_mask.emplace(mask);
    return *this;
}

QString DataField::text(const ItemContext& context) const {
    // Without a source of its own, the field needs context.rows to be set.
    const RowSource& rows = m_source ? *m_source : *context.rows;
    const QVariant value = rows.value(m_field);
    if (m_mask)
        return m_mask->format(value.isNull() ? 0.0 : value.toDouble(), context.regional->decimalSeparator);
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "True" : "False";
    return rows.displayText(m_field);
}

SystemField::SystemField(QString name, SystemData data, QString prefix, Geometry geometry)
    : Item(std::move(name), geometry), m_data(data), m_prefix(std::move(prefix)) {}

QString SystemField::text(const ItemContext& context) const {
    switch (m_data) {
    case SystemData::Date:
        return m_prefix + context.regional->date;
    case SystemData::PageNumber:
        return m_prefix + QString::number(context.page);
    case SystemData::DetailNumber:
        return m_prefix + QString::number(context.detailNumber);
    }
    // Reached only by a value outside the three listed SystemData values.
    return m_prefix;
}

SumField::SumField(QString name, QString field, const QString& mask, Geometry geometry)
    : Item(std::move(name), geometry), m_field(std::move(field)), m_mask(mask) {}

QString SumField::text(const ItemContext& context) const {
    return m_mask.format(m_total, context.regional->decimalSeparator);
}

void SumField::accumulate(const RowSource& rows) {
    const QVariant value = rows.value(m_field);
    if (!value.isNull())
        m_total += value.toDouble();
}

void SumField::reset() {
    // Starts a new total from zero.
    m_total = 0;
}

} // namespace tz::report
