#pragma once

#include "platform/forms/Messages.h"

#include <QList>

namespace tz::forms {

// Installed for its lifetime as the responder: keeps every box shown and answers each question
// with the next queued answer (No when none is left; OK boxes need none).
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    void answerNext(Answer answer) { answers_.append(answer); }
    const QList<Message>& messages() const { return messages_; }
    QStringList texts() const;
    void clear() { messages_.clear(); }

private:
    QList<Message> messages_;
    QList<Answer> answers_;
};

} // namespace tz::forms
