#pragma once

#include "platform/forms/ComboBox.h"
#include "platform/forms/DataControl.h"

namespace tz::forms {

// A drop-down bound to a text field: typing or picking puts the table into edit and the text
// reaches the field when the box is left or before the post. setText() by code changes only what
// the box shows.
class DataComboBox : public ComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DataComboBox(QWidget* parent = nullptr);

    // Shows the field's value again in place of a text set by code.
    void showField();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showPopup() override;
};

} // namespace tz::forms
