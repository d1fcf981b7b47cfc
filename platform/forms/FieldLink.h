#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h" // DataSource.h reads Table inline
#include "platform/forms/PendingInput.h"

#include <QString>
#include <functional>

namespace tz::forms {

// Binds one control to one field of its data source's table. The control shows the field again
// whenever the table moves, changes or its row changes, and writes its own pending edit into the
// field before a post or when it loses the focus.
class FieldLink : public tz::db::DataLink, public PendingInput {
public:
    explicit FieldLink(const QWidget* control) : m_control(control) {}

    std::function<void()> reset;        // show the field's value again
    std::function<void()> writePending; // put the control's edit into the field

    void setFieldName(const QString& name);
    const QString& fieldName() const { return m_fieldName; }
    tz::db::Field* field() const;

    // Starts editing before a change by the user; false when the change must be refused.
    bool beginChange();
    // The same as an action of its own: an engine error is shown and refuses the change.
    bool beginUserChange();
    // The control's text is what goes into the field.
    void writeText(std::function<QString()> text);
    void markModified();
    bool modified() const { return m_modified; }
    // Writes a pending edit now (leaving the control).
    void commit();
    void setReadOnly(bool on) { m_readOnly = on; }
    bool readOnly() const { return m_readOnly; }

    void activeChanged() override { refresh(); }
    void dataSetChanged() override { refresh(); }
    void dataSetScrolled() override { refresh(); }
    void recordChanged(tz::db::Field* changed) override;
    void updateData() override;
    void writeInput() override { commit(); }
    const QWidget* inputControl() const override { return m_control; }

private:
    void refresh();
    void setModified(bool on);

    const QWidget* m_control;
    QString m_fieldName;
    bool m_modified = false;
    bool m_readOnly = false;
    bool m_writing = false;
};

// Writes a typed text into a field: numbers and dates are read with the regional settings, an
// empty text clears the field; a text that is no number or date raises the conversion error.
void storeText(tz::db::Field& field, const QString& text);

// The text a field shows: empty for null, numbers through an optional "0.00"-style display format
// with the regional decimal separator.
QString fieldText(const tz::db::Value& value, const QString& displayFormat = QString());

} // namespace tz::forms
