#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/DataControl.h"

namespace tz::forms {

// A tick bound to a logical field: ticking puts the table into edit and writes the field at once;
// an empty field shows unticked.
class DataCheckBox : public CheckBox, public DataControl {
    Q_OBJECT
public:
    explicit DataCheckBox(const QString& caption = QString(), QWidget* parent = nullptr);

protected:
    void nextCheckState() override;

private:
    void showField();
};

} // namespace tz::forms
