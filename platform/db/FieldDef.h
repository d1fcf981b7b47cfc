#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tz::db {

enum class FieldType { AutoInc, Integer, Alpha, Number, Date, Logical, Memo, Timestamp };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Alpha;
    int size = 0; // characters of an Alpha field
    bool required = false;
};

struct IndexDef {
    QString name; // secondary index name; ignored for the primary key
    QStringList fields;
    bool primary = false;
};

using FieldDefs = QList<FieldDef>;
using IndexDefs = QList<IndexDef>;

} // namespace tz::db
