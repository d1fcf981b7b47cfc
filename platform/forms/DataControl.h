#pragma once

#include "platform/forms/FieldLink.h"

namespace tz::db {
class DataSource;
}

namespace tz::forms {

// What every control bound to one field offers: its data source and field name.
class DataControl {
public:
    explicit DataControl(const QWidget* control) : link_(control) {}

    void setDataSource(tz::db::DataSource* source) { link_.setDataSource(source); }
    tz::db::DataSource* dataSource() const { return link_.dataSource(); }
    void setDataField(const QString& name) { link_.setFieldName(name); }
    QString dataField() const { return link_.fieldName(); }
    tz::db::Field* field() const { return link_.field(); }

protected:
    FieldLink link_;
};

} // namespace tz::forms
