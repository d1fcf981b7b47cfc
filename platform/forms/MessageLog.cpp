#include "platform/forms/MessageLog.h"

namespace tz::forms {

MessageLog::MessageLog() {
    setResponder([this](const Message& message) {
        messages_.append(message);
        const bool question = message.kind == BoxKind::Question || message.kind == BoxKind::Confirmation;
        if (!question)
            return Answer::Ok;
        return answers_.isEmpty() ? Answer::No : answers_.takeFirst();
    });
}

MessageLog::~MessageLog() {
    setResponder({});
}

QStringList MessageLog::texts() const {
    QStringList texts;
    for (const Message& message : messages_)
        texts.append(message.text);
    return texts;
}

} // namespace tz::forms
