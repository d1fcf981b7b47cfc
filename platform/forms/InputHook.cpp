#include "platform/forms/InputHook.h"

#include "platform/forms/Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <optional>

namespace tz::forms {

namespace {

std::optional<InputMessage> describe(QObject* target, QEvent* event) {
    using Kind = InputMessage::Kind;
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A sideways turn (tilt wheel, touchpad) is not a turn of the wheel and passes unseen.
        if (wheel->angleDelta().y() == 0 && wheel->angleDelta().x() != 0)
            return std::nullopt;
        return InputMessage{Kind::Wheel, target, wheel->angleDelta().y(), 0, wheel->modifiers()};
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        return InputMessage{event->type() == QEvent::KeyPress ? Kind::KeyDown : Kind::KeyUp, target, 0,
                            key->key(), key->modifiers()};
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const Kind kind = event->type() == QEvent::MouseButtonPress     ? Kind::MouseDown
                          : event->type() == QEvent::MouseButtonRelease ? Kind::MouseUp
                                                                        : Kind::MouseMove;
        return InputMessage{kind, target, 0, 0, mouse->modifiers()};
    }
    default:
        return std::nullopt;
    }
}

bool isKey(InputMessage::Kind kind) {
    return kind == InputMessage::Kind::KeyDown || kind == InputMessage::Kind::KeyUp;
}

class HookFilter : public QObject {
public:
    InputHandler handler;

    bool eventFilter(QObject* target, QEvent* event) override {
        if (replaying_ || !target->isWidgetType())
            return false;
        // Qt offers an unaccepted event to each parent in turn; the hook sees it once.
        auto* input = dynamic_cast<QInputEvent*>(event);
        if (!input || isPropagation(target, input))
            return false;
        const std::optional<InputMessage> original = describe(target, event);
        if (!original)
            return false;
        last_ = event;
        lastTarget_ = static_cast<QWidget*>(target);
        lastTime_ = input->timestamp();
        lastType_ = event->type();

        InputMessage message = *original;
        bool handled = false;
        guarded([&] { handler(message, handled); });
        if (handled)
            return true;
        const bool rewritten = message.kind != original->kind || message.key != original->key;
        if (!rewritten || !isKey(message.kind))
            return false;
        replay(message);
        return true;
    }

private:
    bool isPropagation(QObject* target, const QInputEvent* event) const {
        return event == last_ && event->timestamp() == lastTime_ && event->type() == lastType_ &&
               lastTarget_ && target != lastTarget_ &&
               static_cast<QWidget*>(target)->isAncestorOf(lastTarget_);
    }

    void replay(const InputMessage& message) {
        QObject* receiver = QApplication::focusWidget();
        if (!receiver)
            receiver = message.target;
        QKeyEvent key(message.kind == InputMessage::Kind::KeyDown ? QEvent::KeyPress : QEvent::KeyRelease,
                      message.key, message.modifiers);
        replaying_ = true;
        QApplication::sendEvent(receiver, &key);
        replaying_ = false;
    }

    const QEvent* last_ = nullptr;
    QPointer<QWidget> lastTarget_;
    quint64 lastTime_ = 0;
    QEvent::Type lastType_ = QEvent::None;
    bool replaying_ = false;
};

HookFilter* filter = nullptr;

} // namespace

void setInputHook(InputHandler handler) {
    if (!handler) {
        delete filter;
        filter = nullptr;
        return;
    }
    if (!filter) {
        filter = new HookFilter;
        qApp->installEventFilter(filter);
    }
    filter->handler = std::move(handler);
}

} // namespace tz::forms
