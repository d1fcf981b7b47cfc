#pragma once

#include <exception>
#include <functional>

namespace tz::forms {

// Runs one action the way the event loop runs a handler: an exception that leaves the outermost
// action is shown in the default error dialog and ends only that action; tz::db::Abort ends it
// without a word. Nested actions (a handler that sets a control by code and so runs another handler)
// end the whole user action, not just the inner part: Qt called the inner one, and nothing may unwind
// through Qt's frames, so its error is carried past them and raised again where our own code regains
// control (raiseCarriedError), at the latest when the outermost action returns. Once an error is
// carried, no further nested action of that user action runs.
// Returns false when the action ended with an error.
bool guarded(const std::function<void()>& action);

// True while a guarded action is running.
bool insideAction();

// Raises the error that a nested action carried past Qt's frames, if there is one: called where a
// control's code-side setter (whose signal runs a handler) gets control back from Qt.
void raiseCarriedError();

// Held around a nested event loop (a modal window, a box): handlers run from that loop are actions of
// their own, so their errors stop there instead of leaving through the loop.
class NestedLoopScope {
public:
    NestedLoopScope();
    ~NestedLoopScope();
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;

private:
    int m_savedDepth;
    std::exception_ptr m_savedError;
};

} // namespace tz::forms
