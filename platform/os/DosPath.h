#pragma once

#include <QString>

namespace tz::os {

// Maps a DOS-style path onto the host file system:
//   "c:\Talz\Dane_bar\Towary.DB"  drive-qualified and rooted: under drive c's host folder;
//   "c:Talz"                      drive-qualified, relative to drive c's current folder;
//   "\talz\dane_bar"              rooted on the current drive;
//   "Dane_bar\Towary.DB"          relative to the current folder;
//   "/var/x"                      host-absolute, taken as it is.
// "\" and "/" both separate components; "." and ".." work as usual and ".." stops at a drive's
// root. Each existing component is matched without regard to letter case (the exact name wins
// when the folder holds both); from the first missing component on, the case given is kept.
// The host file system is never changed. A drive letter that the drive map does not name raises
// DriveNotReadyError (platform/os/Errors.h); nothing else fails.
QString resolveHostPath(const QString& dosPath);

// The DOS form of a host path: the drive whose folder holds it (longest match), a colon, and the
// rest with backslashes ("c:\Talz\Dane_bar"; a drive's folder itself gives "c:\"). A host path
// outside every drive comes back as it is, which resolveHostPath takes as it is again.
QString toDosPath(const QString& hostPath);

// The drive whose host folder holds the host path (longest match); a null QChar when none does.
QChar driveOfHostPath(const QString& hostPath);

} // namespace tz::os
