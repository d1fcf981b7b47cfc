#pragma once

#include "platform/forms/Event.h"

#include <QAction>

namespace tz::forms {

// A menu command whose click handler runs inside the guard. Its hint is its status tip, which a
// window without a status line shows nowhere.
class MenuItem : public QAction {
    Q_OBJECT
public:
    MenuItem(const QString& caption, QObject* parent);

    void setHint(const QString& hint) { setStatusTip(hint); }
    QString hint() const { return statusTip(); }
    // A click by code, which runs the click handler.
    void trigger();

    NotifyEvent onClick;
};

} // namespace tz::forms
