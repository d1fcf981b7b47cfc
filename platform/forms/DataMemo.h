#pragma once

#include "platform/forms/DataControl.h"

#include <QPlainTextEdit>

namespace tz::forms {

// A read-only memo showing a field of the current row over several lines, wrapped at words.
class DataMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
public:
    explicit DataMemo(QWidget* parent = nullptr);

private:
    void showField();
};

} // namespace tz::forms
