#pragma once

#include "platform/forms/DataControl.h"
#include "platform/forms/Edit.h"

namespace tz::forms {

// An edit bound to a field. Typing puts the table into edit (a new row on an empty table); the
// text reaches the field when the edit is left or before the row is posted.
class DataEdit : public Edit, public DataControl {
    Q_OBJECT
public:
    explicit DataEdit(QWidget* parent = nullptr);

    void setReadOnly(bool on);
    // "0.00": numbers show with two decimals while the edit is not being typed in.
    void setDisplayFormat(const QString& format);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showField();
    bool changesText(const QKeyEvent* event) const;

    QString m_displayFormat;
};

} // namespace tz::forms
