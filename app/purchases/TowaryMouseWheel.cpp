// The mouse wheel of the whole program, installed when the review window is created.
#include "app/purchases/TowaryTalz.h"

#include <QPointer>

void TTowary::FormCreate(QObject*) {
    tz::forms::setInputHook([window = QPointer<TTowary>(this)](tz::forms::InputMessage& Msg, bool& Handled) {
        if (window)
            window->ScrollMouse(Msg, Handled);
    });
}

// One turn is one key press whatever its size, with no key release and no modifier keys.
void TTowary::ScrollMouse(tz::forms::InputMessage& Msg, bool& Handled) {
    if (Msg.kind != tz::forms::InputMessage::Kind::Wheel)
        return;
    Msg.kind = tz::forms::InputMessage::Kind::KeyDown;
    Msg.key = Msg.wheelDelta > 0 ? Qt::Key_Up : Qt::Key_Down;
    Msg.modifiers = Qt::NoModifier;
    Handled = false;
}
