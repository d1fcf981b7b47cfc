#include "tests/support/DataFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The lock is this process's own: the other program's wait is the time this one needs to reach its
// event loop, where the engine lets go of the file.
int turnEventLoop(void*, int tries) {
    if (tries >= 100)
        return 0;
    QCoreApplication::processEvents();
    return 1;
}

} // namespace

void changeStored(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        sqlite3_close(db);
        return;
    }
    sqlite3_busy_handler(db, turnEventLoop, nullptr);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << sql.toStdString() << ": " << (error ? error : "?");
    sqlite3_free(error);
    sqlite3_close(db);
}
