/*
 * Each trigger, by the user or by code, runs onClick through the connected triggered signal;
 * trigger() then calls raiseCarriedError once the action has fired.
 */
#include "platform/forms/MenuItem.h"

namespace tz::forms {

MenuItem::MenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
    connect(this, &QAction::triggered, this, [this] { onClick(this); });
}

void MenuItem::trigger() {
    QAction::trigger();
    raiseCarriedError();
}

} // namespace tz::forms
