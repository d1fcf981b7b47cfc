#pragma once

#include <QString>
#include <stdexcept>

namespace tz::os {

// Base of every error the OS layer raises; what() holds the message in UTF-8.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

enum class IoErrorKind { DiskFull, NotFound, InUse, NoRights, NotReady, Other };

// A failed file-system operation. code() is the system's errno; the message names the
// operation's path and carries the system's own reason.
class IoError : public Error {
public:
    IoError(int code, const QString& path);
    int code() const { return code_; }
    IoErrorKind kind() const;

private:
    int code_;
};

// Raised for a path on a drive letter that the drive map does not name (a diskette drive
// without a diskette, a drive that does not exist). It is an I/O error of kind NotReady.
class DriveNotReadyError : public IoError {
public:
    explicit DriveNotReadyError(QChar letter);
};

// A text that does not convert to the number or date asked for.
class ConvertError : public Error {
public:
    using Error::Error;
};

// Raises IoError for the calling thread's errno.
[[noreturn]] void throwIoError(const QString& path);

} // namespace tz::os
