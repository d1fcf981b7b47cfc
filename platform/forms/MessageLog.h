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

    void answerNext(Answer answer) { m_answers.append(answer); }
    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    QList<Message> m_messages;
    QList<Answer> m_answers;
};

} // namespace tz::forms
