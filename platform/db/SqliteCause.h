#pragma once

#include <QString>

struct sqlite3;

namespace tz::db {

// The system error behind SQLite's failure `rc` on `db` for the file `hostFile`, as an errno, so that
// the system's cause is told the one way (tz::os::systemReason): the errno SQLite kept where it kept
// one, else the one its code stands for. A file SQLite could only open for reading is asked why, as
// a failing disk also makes it refuse writing. 0 when the failure is no system's (a damaged file,
// the engine's own). Call it before the statement is reset.
int sqliteSystemError(sqlite3* db, int rc, const QString& hostFile);

} // namespace tz::db
