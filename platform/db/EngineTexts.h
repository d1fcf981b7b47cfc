#pragma once

#include "platform/db/Errors.h"

#include <QString>

struct sqlite3;

// Every text the table engine composes for the user, in one place. A new text is one more entry of
// EngineText and one more line in EngineTexts.cpp; callers fill its %1.. with QString::arg. Files
// and folders are named through enginePath (or enginePlace for a missing one), never as host paths.
namespace tz::db {

enum class EngineText {
    UnknownAlias,       // %1 alias
    AliasWithoutPath,   // %1 alias
    CursorNotOpen,      // %1 table
    UnsupportedObject,  // %1 table
    BadRestructure,     //
    UnsupportedType,    // %1 type, %2 file
    EngineFailure,      // %1 code
    ClosedDataSet,      // %1 table
    NotEditing,         // %1 table
    OpenTableDatabase,  // %1 table
    OpenTableName,      // %1 table
    OpenTableExclusive, // %1 table
    NoSuchIndex,        // %1 index, %2 table
    OwnMaster,          // %1 table
    CreateOpenTable,    // %1 table
    IndexNotForMaster,  // %1 master fields, %2 index, %3 table
    PrimaryIndex,       // the name shown for the primary index
    FieldRequired,      // %1 field, %2 table
    EmptyDataSet,       // %1 table
    FieldOutOfRange,    // %1 table
    NoSuchField,        // %1 field, %2 table
    FieldReadOnly,      // %1 field, %2 table
    NotFiniteValue,     // %1 field, %2 table
    LocateValues,       // %1 table
    RecordNotFound,     // %1 table
    NoSuchTable,        // %1 file with its host path
    FileInUse,          // %1 file
    NotATable,          // %1 file
    NoSuchFolder,       // %1 folder with its host path
    NoFields,           // %1 file
    BadPath,            // %1 the system's message, %2 path
    // what was being done when SQLite failed; "%1: %2\nPlik: %3" joins it with the reason and file
    OpenFile,
    OpenTable,
    StoreRow,
    EditRow,
    DeleteRow,
    ReadTable,
    ReadLayout,
    SaveTable,
    CreateTable,
    TableWork,
    ActionFailed, // %1 action, %2 reason, %3 file
    ReasonDamaged,
    ReasonRowGone,
    ReasonRowChanged,
};

QString engineText(EngineText text);

// A file or folder of the engine as the program names it ("c:\Talz\Dane_bar\Towary.DB").
QString enginePath(const QString& path);
// The same with the host path beside it, for what is missing: "c:\Talz\Dane_bar (/home/ania/...)".
QString enginePlace(const QString& path);

// The failure of `action` on `file` that SQLite reported with `rc` on `db`: the reason in Polish, the
// system's cause (sqliteSystemError) or a damaged file, SQLite's words for a refusal of its own (a
// constraint, a trigger); SQLite's message goes into the detail. Call it before the statement is reset.
EngineError sqliteFailure(int code, EngineText action, sqlite3* db, int rc, const QString& file);
// The same for a failed system call that left errno `systemCode`.
EngineError systemFailure(int code, EngineText action, int systemCode, const QString& file);

} // namespace tz::db
