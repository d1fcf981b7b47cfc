/*
 * Keeps the state guarded shares: depth counts running guarded actions, and carried holds the
 * first error a nested action met. The outermost call runs the action, raises any carried error
 * and turns it into one error dialog; a nested call catches into carried instead. NestedLoopScope
 * saves and clears both for a modal loop.
 */
#include "platform/forms/Guard.h"

#include "platform/db/Errors.h"
#include "platform/forms/ErrorText.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/Messages.h"

#include <QString>
#include <optional>
#include <utility>

namespace tz::forms {

namespace {
int depth = 0;
std::exception_ptr carried;

struct DepthScope {
    DepthScope() { ++depth; }
    ~DepthScope() { --depth; }
};

bool nested(const std::function<void()>& action) {
    if (carried)
        return false;
    try {
        DepthScope scope;
        action();
        return true;
    } catch (...) {
        carried = std::current_exception();
        return false;
    }
}

// The error dialog's text for an action's error; none for Abort, which ends the action silently.
std::optional<QString> messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const tz::db::Abort&) {
        return std::nullopt;
    } catch (const std::exception& e) {
        return errorText(e);
    } catch (...) {
        return formText(FormText::UnknownError);
    }
}
} // namespace

bool insideAction() {
    return depth > 0;
}

void raiseCarriedError() {
    if (carried)
        std::rethrow_exception(std::exchange(carried, nullptr));
}

// The nested loop starts at depth 0, so its handlers are outermost actions showing their own
// errors; the outer state returns when the scope ends.
NestedLoopScope::NestedLoopScope() : m_savedDepth(depth), m_savedError(std::exchange(carried, nullptr)) {
    depth = 0;
}
NestedLoopScope::~NestedLoopScope() {
    depth = m_savedDepth;
    carried = std::move(m_savedError);
}

bool guarded(const std::function<void()>& action) {
    if (depth > 0)
        return nested(action);
    std::optional<QString> message;
    try {
        {
            DepthScope scope;
            action();
        }
        // An action can return normally although a nested action beneath it carried an error;
        // raising it here sends it to the catch below.
        raiseCarriedError();
        return true;
    } catch (...) {
        // A carried error came first: what the outer handler met afterwards followed from it.
        message = messageOf(carried ? std::exchange(carried, nullptr) : std::current_exception());
    }
    if (message)
        showErrorDialog(*message);
    return false;
}

} // namespace tz::forms
