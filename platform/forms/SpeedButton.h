#pragma once

#include "platform/forms/Event.h"

#include <QToolButton>

namespace tz::forms {

// A flat tool button with its picture above its caption; the caption may carry an & accelerator.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(const QString& caption = QString(), QWidget* parent = nullptr);

    void setHint(const QString& hint) { setToolTip(hint); }
    QString hint() const { return toolTip(); }
    void setPicture(const QIcon& picture) { setIcon(picture); }
    // A click by code, which runs the click handler.
    void click();

    NotifyEvent onClick;
};

} // namespace tz::forms
