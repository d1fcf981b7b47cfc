#pragma once

namespace tz::db {

// Run on every connection: in rollback-journal mode FULL leaves the journal's deletion in the folder
// unsynced, so after a power cut the journal can come back and undo a commit already reported done.
// EXTRA syncs the folder after the deletion.
inline constexpr char kDurableCommits[] = "PRAGMA synchronous=EXTRA";

} // namespace tz::db
