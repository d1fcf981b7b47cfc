#pragma once

#include "platform/forms/Guard.h"
#include "platform/forms/PendingInput.h"

#include <QObject>
#include <functional>
#include <utility>

namespace tz::forms {

// An action's handler runs after what the user typed has reached its field, as the button or click
// that starts it may leave the focus where the text was typed; a notice (drawing a cell, a key on its
// way) sees the fields as they stand.
enum class EventKind { Action, Notice };

// One published event of a control: at most one handler, always run inside the guard.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    explicit Event(EventKind kind = EventKind::Action) : m_kind(kind) {}

    Event& operator=(Handler handler) {
        m_handler = std::move(handler);
        return *this;
    }

    // Binds a member function of a window: `BitBtnZapisz->onClick.bind(this, &TDostawcy::BitBtnZapiszClick)`.
    template <class Owner, class Method> void bind(Owner* owner, Method method) {
        m_handler = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
    }

    explicit operator bool() const { return static_cast<bool>(m_handler); }

    // Runs the handler; returns false when it ended in the error dialog.
    bool operator()(Args... args) const {
        if (!m_handler)
            return true;
        if (m_kind == EventKind::Action && !insideAction())
            writePendingInput();
        return guarded([&] { m_handler(std::forward<Args>(args)...); });
    }

private:
    EventKind m_kind;
    Handler m_handler;
};

// The common handler shape: the sender only.
using NotifyEvent = Event<QObject*>;

} // namespace tz::forms
