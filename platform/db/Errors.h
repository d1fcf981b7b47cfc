#pragma once

#include "platform/os/ShowableError.h"

#include <QString>
#include <exception>

namespace tz::db {

// Every failure of the table engine the program may see; the message names what is concerned and is
// what the user reads, the detail keeps SQLite's or the system's own English words for support.
class DatabaseError : public tz::os::ShowableError {
public:
    using ShowableError::ShowableError;
};

// What the Dbi calls return: DBIERR_NONE or one of the codes below.
using DBIResult = int;
constexpr DBIResult DBIERR_NONE = 0;

// Codes carried by EngineError and returned by the Dbi calls.
enum ErrorCode {
    ErrNoSuchTable = 10024,
    ErrNoSuchIndex = 10022,
    ErrNoSuchFolder = 10245,
    ErrUnknownAlias = 10048,
    ErrFileLocked = 10243,
    ErrNotActive = 10499,
    ErrNotEditing = 10495,
    ErrEmptyTable = 10496,
    ErrNoSuchField = 10498,
    ErrRecordNotFound = 8710,
    ErrRowGone = 8708,    // another program deleted the row a cursor stands on
    ErrRowChanged = 8709, // another program changed the row a cursor posts since it was read
    ErrTableExists = 13057,
    ErrIo = 8451,
    ErrNotInitialized = 10497,
    ErrInvalidAliasName = 10049, // an empty name
    ErrAliasExists = 10050,
    ErrNotSupported = 10051, // session-only aliases
    ErrConfigWrite = 10052,
};

// A failure reported by an engine call (the Dbi functions and the file layer), with its code.
class EngineError : public DatabaseError {
public:
    EngineError(int code, const QString& message, const QString& detail = QString())
        : DatabaseError(message, detail), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

// Reading a value as a type it cannot be turned into.
class VariantError : public tz::os::ShowableError {
public:
    VariantError() : ShowableError(QString::fromLatin1(text())) {}
    static const char* text() { return "Invalid variant type conversion"; }
};

// The silent exception: ends the current action without any message. It is no ShowableError, so
// nothing that shows errors shows it.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace tz::db
