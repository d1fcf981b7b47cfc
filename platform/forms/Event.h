#pragma once

#include "platform/forms/Guard.h"

#include <QObject>
#include <functional>
#include <utility>

namespace tz::forms {

// One published event of a control: at most one handler, always run inside the guard.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event& operator=(Handler handler) {
        handler_ = std::move(handler);
        return *this;
    }

    // Binds a member function of a window: `BitBtnZapisz->onClick.bind(this, &TDostawcy::BitBtnZapiszClick)`.
    template <class Owner, class Method> void bind(Owner* owner, Method method) {
        handler_ = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }

    // Runs the handler; returns false when it ended in the error dialog.
    bool operator()(Args... args) const {
        if (!handler_)
            return true;
        return guarded([&] { handler_(std::forward<Args>(args)...); });
    }

private:
    Handler handler_;
};

// The common handler shape: the sender only.
using NotifyEvent = Event<QObject*>;

} // namespace tz::forms
