#pragma once

#include <QObject>
#include <functional>

namespace tz::forms {

// One input event as the application-wide hook sees it before it is dispatched.
struct InputMessage {
    enum class Kind { Wheel, KeyDown, KeyUp, MouseDown, MouseUp, MouseMove };
    Kind kind;
    QObject* target; // the object the event is addressed to
    int wheelDelta;  // wheel (the vertical one): positive away from the user
    int key;         // key events: the Qt key code
    Qt::KeyboardModifiers modifiers;
};

// Sees every input event before dispatch. Setting `handled` swallows the event; changing the kind
// to KeyDown or KeyUp, or the key, replaces the event with that key event on the focused control.
using InputHandler = std::function<void(InputMessage& message, bool& handled)>;

// Installs the one hook of the application, replacing an earlier one; an empty handler removes it.
void setInputHook(InputHandler handler);

} // namespace tz::forms
