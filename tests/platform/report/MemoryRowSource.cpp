#include "MemoryRowSource.h"

#include <stdexcept>

namespace tz::report {

MemoryRowSource::MemoryRowSource(QStringList fields) : fields_(std::move(fields)) {}

void MemoryRowSource::append(QVariantList row) {
    if (row.size() != fields_.size())
        throw std::invalid_argument("row does not match the fields");
    rows_.push_back(std::move(row));
}

void MemoryRowSource::first() {
    current_ = 0;
}

void MemoryRowSource::next() {
    if (current_ < rows_.size())
        ++current_;
}

bool MemoryRowSource::eof() const {
    return current_ >= rows_.size();
}

QVariant MemoryRowSource::value(const QString& field) const {
    const qsizetype column = fields_.indexOf(field);
    if (column < 0)
        throw std::invalid_argument("unknown field " + field.toStdString());
    return eof() ? QVariant() : rows_[current_][column];
}

QString MemoryRowSource::displayText(const QString& field) const {
    const QVariant v = value(field);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? "True" : "False";
    return v.toString();
}

} // namespace tz::report
