/*
 * Records every box and answers questions from a queue by installing a responder in the
 * constructor and clearing it in the destructor.
 */
#include "platform/forms/MessageLog.h"

namespace tz::forms {

MessageLog::MessageLog() {
    setResponder([this](const Message& message) {
        m_messages.append(message);
        // Only Question and Confirmation boxes take a queued answer; every other kind gets Ok and
        // leaves the queue as it is.
        const bool question = message.kind == BoxKind::Question || message.kind == BoxKind::Confirmation;
        if (!question)
            return Answer::Ok;
        return m_answers.isEmpty() ? Answer::No : m_answers.takeFirst();
    });
}

MessageLog::~MessageLog() {
    // An empty responder restores the real dialogs.
    setResponder({});
}

QStringList MessageLog::texts() const {
    QStringList texts;
    for (const Message& message : m_messages)
        texts.append(message.text);
    return texts;
}

} // namespace tz::forms
