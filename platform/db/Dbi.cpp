#include "platform/db/Dbi.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/TableStore.h"

#include <cstring>

namespace tz::db {

namespace {

QString& lastMessage() {
    static QString message;
    return message;
}

DBIResult failed(int code, const QString& message) {
    lastMessage() = message;
    return code;
}

template <typename Action> DBIResult guarded(Action action) {
    try {
        action();
        return DBIERR_NONE;
    } catch (const EngineError& e) {
        return failed(e.code(), e.message());
    } catch (const DatabaseError& e) {
        return failed(ErrIo, e.message());
    }
}

void copyText(char* target, int capacity, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit().left(capacity);
    std::memset(target, 0, capacity + 1);
    std::memcpy(target, bytes.constData(), bytes.size());
}

DBIResult notActive(hDBICur cursor) {
    return failed(ErrNotActive, QStringLiteral("The cursor is not open.\nTable: %1")
                                    .arg(cursor ? cursor->tableName() : QStringLiteral("(none)")));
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
    if (type != objDATABASE)
        return failed(ErrIo, QStringLiteral("Unsupported object type.\nTable: %1").arg(cursor->tableName()));
    object = &cursor->databaseHandle();
    return DBIERR_NONE;
}

DBIResult DbiDoRestructure(hDBIDb db, int descCount, CRTblDesc* desc, const char*, const char*, const char*,
                           bool analyzeOnly) {
    if (!db || descCount != 1 || !desc)
        return failed(ErrIo, QStringLiteral("Invalid restructure request."));
    const QString path = tableFileIn(db->folder, QString::fromLocal8Bit(desc->szTblName));
    if (QString::fromLocal8Bit(desc->szTblType).compare(QLatin1String("PARADOX"), Qt::CaseInsensitive) != 0)
        return failed(ErrIo, QStringLiteral("Unsupported table type %1.\nFile: %2")
                                 .arg(QString::fromLocal8Bit(desc->szTblType), path));
    if (!desc->bPack || analyzeOnly)
        return DBIERR_NONE;
    return guarded([&] { TableStore::pack(path); });
}

void Check(DBIResult result) {
    if (result != DBIERR_NONE)
        throw EngineError(result, lastMessage().isEmpty() ? QStringLiteral("Engine error %1").arg(result)
                                                          : lastMessage());
}

} // namespace tz::db
