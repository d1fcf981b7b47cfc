/*
 * Installs one application-wide event filter that hands each wheel, key and mouse event to a
 * single InputHandler as an InputMessage. The handler may consume the event by setting handled, or
 * rewrite a key's kind or code, in which case the original is swallowed and a new key event is
 * sent. The filter recognises an event Qt re-offers to parent widgets, so each input reaches the
 * handler once, and lets its own replayed events pass. An empty handler removes the filter.
 */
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
        if (m_replaying || !target->isWidgetType())
            return false;
        // Qt offers an unaccepted event to each parent in turn; the hook sees it once.
        auto* input = dynamic_cast<QInputEvent*>(event);
        if (!input || isPropagation(target, input))
            return false;
        const std::optional<InputMessage> original = describe(target, event);
        if (!original)
            return false;
        m_last = event;
        m_lastTarget = static_cast<QWidget*>(target);
        m_lastTime = input->timestamp();
        m_lastType = event->type();

        InputMessage message = *original;
        bool handled = false;
        // The handler edits a copy; an error in it is reported by guarded, and whatever handled
        // and message hold by then still decide.
        guarded([&] { handler(message, handled); });
        if (handled)
            return true;
        const bool rewritten = message.kind != original->kind || message.key != original->key;
        // Only a rewritten key is replayed; a changed wheel or mouse message, or an unchanged key,
        // lets the original event go on.
        if (!rewritten || !isKey(message.kind))
            return false;
        replay(message);
        return true;
    }

private:
    bool isPropagation(QObject* target, const QInputEvent* event) const {
        // The address alone is not enough, since a later event may reuse it: timestamp, type and
        // the ancestor test must match as well.
        return event == m_last && event->timestamp() == m_lastTime && event->type() == m_lastType &&
               m_lastTarget && target != m_lastTarget &&
               static_cast<QWidget*>(target)->isAncestorOf(m_lastTarget);
    }

    void replay(const InputMessage& message) {
        // The replay goes to the focus widget, which takes keys, and to the original target only
        // when nothing has focus.
        QObject* receiver = QApplication::focusWidget();
        if (!receiver)
            receiver = message.target;
        QKeyEvent key(message.kind == InputMessage::Kind::KeyDown ? QEvent::KeyPress : QEvent::KeyRelease,
                      message.key, message.modifiers);
        // While set, the filter passes every event straight through, the replayed key and anything
        // it causes, so the handler never runs on them.
        m_replaying = true;
        QApplication::sendEvent(receiver, &key);
        m_replaying = false;
    }

    const QEvent* m_last = nullptr;
    QPointer<QWidget> m_lastTarget;
    quint64 m_lastTime = 0;
    QEvent::Type m_lastType = QEvent::None;
    bool m_replaying = false;
};

HookFilter* filter = nullptr;

} // namespace

void setInputHook(InputHandler handler) {
    // An empty handler deletes the filter, which takes it out of the application's filters.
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
