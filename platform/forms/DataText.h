#pragma once

#include "platform/forms/DataControl.h"

#include <QLabel>

namespace tz::forms {

// A label showing a field of the current row.
class DataText : public QLabel, public DataControl {
    Q_OBJECT
public:
    explicit DataText(QWidget* parent = nullptr);

    void setDisplayFormat(const QString& format);

private:
    void showField();

    QString m_displayFormat;
};

} // namespace tz::forms
