#pragma once

#include <QString>
#include <stdexcept>

namespace tz::os {

// The root of every error that a handler may show the user, whichever layer raised it. what() and
// message() hold the text the user reads (what() in UTF-8); detail() keeps the system's or the
// engine's own English words for support, empty when there are none.
class ShowableError : public std::runtime_error {
public:
    explicit ShowableError(const QString& message, const QString& detail = QString())
        : std::runtime_error(message.toStdString()), m_message(message), m_detail(detail) {}
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }

private:
    QString m_message;
    QString m_detail;
};

} // namespace tz::os
