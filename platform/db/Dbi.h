#pragma once

#include "platform/db/Errors.h"
#include "platform/db/Table.h"

namespace tz::db {

// The engine calls the program makes on a cursor. Each returns DBIERR_NONE or an error code;
// Check() raises the failure as an EngineError whose message names the table.
constexpr int DBIMAXNAMELEN = 31;
constexpr int DBIMAXTBLNAMELEN = 260;

using hDBICur = Table*;
using hDBIDb = const DatabaseHandle*;

enum DBIOBJType { objDATABASE = 3 };

struct CURProps {
    char szName[DBIMAXTBLNAMELEN + 1];
    char szTableType[DBIMAXNAMELEN + 1];
    int iFields;
    int iRecBufSize;
    bool bExclusive;
};

struct CRTblDesc {
    char szTblName[DBIMAXTBLNAMELEN + 1];
    char szTblType[DBIMAXNAMELEN + 1];
    bool bPack;
};

DBIResult DbiSaveChanges(hDBICur cursor);
DBIResult DbiGetCursorProps(hDBICur cursor, CURProps& props);
DBIResult DbiGetObjFromObj(hDBICur cursor, DBIOBJType type, hDBIDb& object);
DBIResult DbiDoRestructure(hDBIDb db, int descCount, CRTblDesc* desc, const char* saveAs,
                           const char* keyViolName, const char* problemsName, bool analyzeOnly);

void Check(DBIResult result);

} // namespace tz::db
