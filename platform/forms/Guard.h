#pragma once

#include <functional>

namespace tz::forms {

// Runs one action the way the event loop runs a handler: an exception that leaves the outermost
// action is shown in the default error dialog and ends only that action; tz::db::Abort ends it
// without a word. Nested actions (a handler
// that sets a control by code and so runs another handler) let the exception travel up to the
// outermost one, so the whole user action stops, not just the inner part.
// Returns false when the action ended with an error.
bool guarded(const std::function<void()>& action);

// True while a guarded action is running.
bool insideAction();

// Held around a nested event loop (a modal window, a box): handlers run from that loop are
// actions of their own, so their errors stop there instead of leaving through the loop.
class NestedLoopScope {
public:
    NestedLoopScope();
    ~NestedLoopScope();
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;

private:
    int m_saved;
};

} // namespace tz::forms
