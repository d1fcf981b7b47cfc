#pragma once

#include <QFocusEvent>

namespace tz::forms {

// Another window coming to the front (a box, a list) takes the focus away, yet the control is
// not left: the user comes back to it as it was.
inline bool anotherWindowTookFocus(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

} // namespace tz::forms
