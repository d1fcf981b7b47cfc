#include "platform/report/Items.h"

#include "platform/report/TableRows.h"

namespace tz::report {

Label::Label(QString name, QString caption, Geometry geometry)
    : Item(std::move(name), geometry), caption_(std::move(caption)) {}

void Label::setCaption(QString caption) {
    caption_ = std::move(caption);
}

QString Label::text(const ItemContext&) const {
    return caption_;
}

DataField::DataField(QString name, QString field, Geometry geometry, const RowSource* source)
    : Item(std::move(name), geometry), field_(std::move(field)), source_(source) {}

DataField::DataField(QString name, QString field, Geometry geometry, tz::db::Table& table)
    : Item(std::move(name), geometry), field_(std::move(field)),
      ownSource_(std::make_unique<TableRows>(table)), source_(ownSource_.get()) {}

DataField& DataField::setMask(const QString& mask) {
    mask_.emplace(mask);
    return *this;
}

QString DataField::text(const ItemContext& context) const {
    const RowSource& rows = source_ ? *source_ : *context.rows;
    const QVariant value = rows.value(field_);
    if (mask_)
        return mask_->format(value.isNull() ? 0.0 : value.toDouble(), context.regional->decimalSeparator);
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "True" : "False";
    return rows.displayText(field_);
}

SystemField::SystemField(QString name, SystemData data, QString prefix, Geometry geometry)
    : Item(std::move(name), geometry), data_(data), prefix_(std::move(prefix)) {}

QString SystemField::text(const ItemContext& context) const {
    switch (data_) {
    case SystemData::Date:
        return prefix_ + context.regional->date;
    case SystemData::PageNumber:
        return prefix_ + QString::number(context.page);
    case SystemData::DetailNumber:
        return prefix_ + QString::number(context.detailNumber);
    }
    return prefix_;
}

SumField::SumField(QString name, QString field, const QString& mask, Geometry geometry)
    : Item(std::move(name), geometry), field_(std::move(field)), mask_(mask) {}

QString SumField::text(const ItemContext& context) const {
    return mask_.format(total_, context.regional->decimalSeparator);
}

void SumField::accumulate(const RowSource& rows) {
    const QVariant value = rows.value(field_);
    if (!value.isNull())
        total_ += value.toDouble();
}

void SumField::reset() {
    total_ = 0;
}

} // namespace tz::report
