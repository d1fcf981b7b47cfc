#pragma once

#include <QFocusEvent>

namespace tz::forms {

// Another window coming to the front (a box, a list) or the control's own window going away takes
// the focus, yet the control is not left: it keeps what was typed and runs no exit handler, as on
// the desktop the program was made for.
inline bool anotherWindowTookFocus(const QFocusEvent& event) {
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

} // namespace tz::forms
