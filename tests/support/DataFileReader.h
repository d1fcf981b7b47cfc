#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The data files read with the SQLite library itself, not through the program's table engine, and
// opened read-only; a file that cannot be read fails the test.

// Every row of the file's table, by column name.
QList<QVariantMap> readStoredRows(const QString& path);
// The names of the indexes stored in the file, in order.
QStringList storedIndexes(const QString& path);
// The answer of SQLite's integrity check: "ok" for a sound file.
QString checkIntegrity(const QString& path);
