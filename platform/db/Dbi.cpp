/*
 * Implements a few calls of a C-style engine API over open tables; each returns a DBIResult code
 * instead of throwing. A failure's message and detail are saved in one static slot, and Check
 * turns a non-zero code back into an EngineError carrying that saved text. guarded wraps work that
 * may throw: an EngineError keeps its own code, and a DatabaseError becomes ErrIo. The cursor
 * calls first require an active cursor and report ErrNotActive otherwise.
 */
#include "platform/db/Dbi.h"

#include "platform/db/Database.h"
#include "platform/db/EngineTexts.h"
#include "platform/db/Errors.h"
#include "platform/db/TableStore.h"

#include <cstring>

namespace tz::db {

namespace {

// The last failure of a call, raised again by Check.
struct LastFailure {
    QString message;
    QString detail;
};

// One process-wide slot: each failure overwrites the previous one, and a successful call does not
// clear it.
LastFailure& lastFailure() {
    static LastFailure failure;
    return failure;
}

DBIResult failed(int code, const QString& message, const QString& detail = QString()) {
    lastFailure() = {message, detail};
    return code;
}

template <typename Action> DBIResult guarded(Action action) {
    try {
        action();
        return DBIERR_NONE;
    } catch (const EngineError& e) {
        return failed(e.code(), e.message(), e.detail());
    } catch (const DatabaseError& e) {
        return failed(ErrIo, e.message(), e.detail());
    }
}

// Copies at most capacity bytes of the locally encoded text and zeroes capacity + 1 bytes first,
// so the target must hold capacity + 1 bytes and always ends in a terminating zero.
void copyText(char* target, int capacity, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit().left(capacity);
    std::memset(target, 0, capacity + 1);
    std::memcpy(target, bytes.constData(), bytes.size());
}

// With a null cursor, the message names the table as "-".
DBIResult notActive(hDBICur cursor) {
    return failed(
        ErrNotActive,
        engineText(EngineText::CursorNotOpen).arg(cursor ? cursor->tableName() : QStringLiteral("-")));
}

} // namespace

DBIResult DbiSaveChanges(hDBICur cursor) {
    if (!cursor || !cursor->active())
        return notActive(cursor);
    return guarded([&] { cursor->flush(); });
}

DBIResult DbiGetCursorProps(hDBICur cursor, CURProps& props) {
    if (!cursor || !cursor->active())
        return notActive(cursor);
    // The whole structure is zeroed first, so every field not set below reads as zero.
    std::memset(&props, 0, sizeof props);
    copyText(props.szName, DBIMAXTBLNAMELEN, cursor->tableName());
    copyText(props.szTableType, DBIMAXNAMELEN, cursor->tableType());
    props.iFields = cursor->fieldCount();
    props.bExclusive = cursor->exclusive();
    return DBIERR_NONE;
}

DBIResult DbiGetObjFromObj(hDBICur cursor, DBIOBJType type, hDBIDb& object) {
    if (!cursor || !cursor->active())
        return notActive(cursor);
    // Only objDATABASE is answered; the handle returned is the address of the cursor's own
    // database handle.
    if (type != objDATABASE)
        return failed(ErrIo, engineText(EngineText::UnsupportedObject).arg(cursor->tableName()));
    object = &cursor->databaseHandle();
    return DBIERR_NONE;
}

DBIResult DbiDoRestructure(hDBIDb db, int descCount, CRTblDesc* desc, const char*, const char*, const char*,
                           bool analyzeOnly) {
    // Exactly one table descriptor is accepted; any other count fails with ErrIo.
    if (!db || descCount != 1 || !desc)
        return failed(ErrIo, engineText(EngineText::BadRestructure));
    const QString path = tableFileIn(db->folder, QString::fromLocal8Bit(desc->szTblName));
    // Only the type "PARADOX", in any case, is accepted; the error names both the type given and
    // the table's engine path.
    if (QString::fromLocal8Bit(desc->szTblType).compare(QLatin1String("PARADOX"), Qt::CaseInsensitive) != 0)
        return failed(ErrIo, engineText(EngineText::UnsupportedType)
                                 .arg(QString::fromLocal8Bit(desc->szTblType), enginePath(path)));
    // Without the pack flag, or when only analysing, the call succeeds without changing the file.
    if (!desc->bPack || analyzeOnly)
        return DBIERR_NONE;
    return guarded([&] { TableStore::pack(path); });
}

void Check(DBIResult result) {
    if (result == DBIERR_NONE)
        return;
    const LastFailure& failure = lastFailure();
    // When no message was saved, a generic engine-failure text carrying the numeric code is used
    // instead.
    throw EngineError(result,
                      failure.message.isEmpty() ? engineText(EngineText::EngineFailure).arg(result)
                                                : failure.message,
                      failure.detail);
}

} // namespace tz::db
