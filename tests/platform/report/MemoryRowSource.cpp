/*
 * Holds rows in memory as lists of values that line up with a fixed list of field names, and walks
 * them with a cursor. first rewinds the cursor, next moves it on until it rests at the end, and
 * eof reports that end. value and displayText read from the current row.
 */
#include "MemoryRowSource.h"

#include <stdexcept>

namespace tz::report {

MemoryRowSource::MemoryRowSource(QStringList fields) : m_fields(std::move(fields)) {}

void MemoryRowSource::append(QVariantList row) {
    // Each row must have exactly one value per field so that a field's index also picks its value.
    if (row.size() != m_fields.size())
        throw std::invalid_argument("row does not match the fields");
    m_rows.push_back(std::move(row));
}

void MemoryRowSource::first() {
    m_current = 0;
}

// The cursor stops at the row count, so extra calls after the end leave eof true.
void MemoryRowSource::next() {
    if (m_current < m_rows.size())
        ++m_current;
}

bool MemoryRowSource::eof() const {
    return m_current >= m_rows.size();
}

QVariant MemoryRowSource::value(const QString& field) const {
    const qsizetype column = m_fields.indexOf(field);
    if (column < 0)
        throw std::invalid_argument("unknown field " + field.toStdString());
    // An unknown field throws even past the end; a known field past the end gives a null QVariant.
    return eof() ? QVariant() : m_rows[m_current][column];
}

QString MemoryRowSource::displayText(const QString& field) const {
    const QVariant v = value(field);
    if (v.isNull())
        return {};
    // Booleans are shown as "True" or "False"; a null value gives an empty string.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? "True" : "False";
    return v.toString();
}

} // namespace tz::report
