#pragma once

#include "platform/os/ShowableError.h"

#include <QString>

namespace tz::os {

// Base of every error the OS layer raises.
class Error : public ShowableError {
public:
    using ShowableError::ShowableError;
};

// The causes a user can act on, each told in Polish by systemReason.
enum class IoErrorKind {
    DiskIo,
    DiskFull,
    ReadOnly,
    NoRights,
    NotFound,
    Quota,
    TooLarge,
    InUse,
    NotReady,
    Other
};

IoErrorKind ioErrorKind(int code);

// A failed file-system operation. code() is the system's errno; the message names the
// operation's path as the program names it and carries the system's reason.
class IoError : public Error {
public:
    IoError(int code, const QString& path);
    int code() const { return m_code; }
    IoErrorKind kind() const;

protected:
    IoError(int code, const QString& path, const QString& shownPath);

private:
    int m_code;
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
