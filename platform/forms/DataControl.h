#pragma once

#include "platform/forms/FieldLink.h"

namespace tz::db {
class DataSource;
}

namespace tz::forms {

// What every control bound to one field offers: its data source and field name.
class DataControl {
public:
    explicit DataControl(const QWidget* control) : m_link(control) {}

    void setDataSource(tz::db::DataSource* source) { m_link.setDataSource(source); }
    tz::db::DataSource* dataSource() const { return m_link.dataSource(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    QString dataField() const { return m_link.fieldName(); }
    tz::db::Field* field() const { return m_link.field(); }

protected:
    FieldLink m_link;
};

} // namespace tz::forms
