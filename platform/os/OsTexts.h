#pragma once

#include <QString>

// Every text the OS layer composes for the user, in one place. A new text is one more entry of
// OsText and one more line in OsTexts.cpp; callers fill its %1.. with QString::arg.
namespace tz::os {

enum class OsText {
    IoError,     // %1 the reason, %2 the path
    NotANumber,  // %1 the text
    NotADate,    // %1 the text
    InvalidDate, //
    InvalidDateParts,
    NotFinite, // a computation overflowed or has no value
    ReasonDiskIo,
    ReasonDiskFull,
    ReasonReadOnly,
    ReasonNoRights,
    ReasonNotFound,
    ReasonQuota,
    ReasonTooLarge,
    ReasonInUse,
    ReasonNotReady,
    ReasonOther, // %1 the system's error number
};

QString osText(OsText text);

// The system's reason for errno `code` in Polish, one of the causes of IoErrorKind; a cause users do
// not meet is told by its number, the system's English words being for the detail only.
QString systemReason(int code);

// A path as the program names it: drive-qualified DOS form ("c:\Talz\Dane_bar\Towary.DB") for a DOS
// path or a host path on a mapped drive; a path that no drive holds stays as it is.
QString shownPath(const QString& path);

// The shown path followed by the host path the drive map gives, when they differ:
// "c:\Talz\Dane_bar (/home/ania/Talz/Dane_bar)".
QString shownPathWithHost(const QString& path);

} // namespace tz::os
