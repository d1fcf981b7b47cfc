#include "platform/forms/Guard.h"

#include "platform/db/Errors.h"
#include "platform/forms/ErrorText.h"
#include "platform/forms/FormTexts.h"
#include "platform/forms/Messages.h"

#include <QString>
#include <exception>

namespace tz::forms {

namespace {
int depth = 0;

struct DepthScope {
    DepthScope() { ++depth; }
    ~DepthScope() { --depth; }
};
} // namespace

bool insideAction() {
    return depth > 0;
}

NestedLoopScope::NestedLoopScope() : m_saved(depth) {
    depth = 0;
}
NestedLoopScope::~NestedLoopScope() {
    depth = m_saved;
}

bool guarded(const std::function<void()>& action) {
    if (depth > 0) {
        DepthScope scope;
        action();
        return true;
    }
    QString message;
    try {
        DepthScope scope;
        action();
        return true;
    } catch (const tz::db::Abort&) {
        return false;
    } catch (const std::exception& e) {
        message = errorText(e);
    } catch (...) {
        message = formText(FormText::UnknownError);
    }
    showErrorDialog(message);
    return false;
}

} // namespace tz::forms
