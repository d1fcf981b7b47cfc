#pragma once

#include "platform/forms/Event.h"

#include <QCheckBox>

namespace tz::forms {

// A tick box whose click handler runs on every change of its tick, by the user or by code.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption = QString(), QWidget* parent = nullptr);

    // The code-side changes of the tick, which run the click handler.
    void setChecked(bool on);
    void click();

    NotifyEvent onClick;
};

} // namespace tz::forms
