#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure output for Qt texts and field values.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '(' << texts.join(", ").toStdString() << ')';
}

namespace tz::db {
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isNull() ? std::string("<null>") : value.toString().toStdString());
}
} // namespace tz::db
