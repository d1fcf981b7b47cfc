/*
 * Builds the OS layer's I/O errors. Each IoError carries a Polish message for the user, made from
 * the errno reason and the shown path. It also carries a technical detail with the number, the raw
 * path and the strerror text. ioErrorKind sorts errno codes into the kinds a user can act on.
 */
#include "platform/os/Errors.h"

#include "platform/os/OsTexts.h"

#include <cerrno>
#include <cstring>

namespace tz::os {

namespace {

QString ioDetail(int code, const QString& path) {
    return QStringLiteral("I/O error %1: %2: %3")
        .arg(code)
        .arg(path, QString::fromLocal8Bit(std::strerror(code)));
}

} // namespace

// The public form shows the path through shownPath(). DriveNotReadyError uses the protected form
// to show "x:" as it is.
IoError::IoError(int code, const QString& path) : IoError(code, path, shownPath(path)) {}

IoError::IoError(int code, const QString& path, const QString& shown)
    : Error(osText(OsText::IoError).arg(systemReason(code), shown), ioDetail(code, path)), m_code(code) {}

IoErrorKind IoError::kind() const {
    return ioErrorKind(m_code);
}

// Codes not listed here, such as EEXIST, give Other.
IoErrorKind ioErrorKind(int code) {
    switch (code) {
    case EIO:
        return IoErrorKind::DiskIo;
    case ENOSPC:
        return IoErrorKind::DiskFull;
    case EROFS:
        return IoErrorKind::ReadOnly;
    case EDQUOT:
        return IoErrorKind::Quota;
    case EFBIG:
        return IoErrorKind::TooLarge;
    case ENOENT:
    case ENOTDIR:
        return IoErrorKind::NotFound;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return IoErrorKind::InUse;
    case EACCES:
    case EPERM:
        return IoErrorKind::NoRights;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
        return IoErrorKind::NotReady;
    default:
        return IoErrorKind::Other;
    }
}

DriveNotReadyError::DriveNotReadyError(QChar letter)
    : IoError(ENOMEDIUM, QString(letter) + QLatin1Char(':'), QString(letter) + QLatin1Char(':')) {}

void throwIoError(const QString& path) {
    // errno is read when the error is thrown, so this must be called right after the failing
    // system call, before anything else can change errno.
    throw IoError(errno, path);
}

} // namespace tz::os
