#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The data files read with the SQLite library itself, not through the program's table engine, and
// opened read-only; a file that cannot be read fails the test.

// The rows of a query on the file, by column name.
QList<QVariantMap> queryStored(const QString& path, const QString& sql);
// The same for a file that may be damaged or missing: empty then, and the test goes on.
std::optional<QList<QVariantMap>> tryQueryStored(const QString& path, const QString& sql);
// Every row of the file's table, by column name.
QList<QVariantMap> readStoredRows(const QString& path);
// The names of the indexes stored in the file, in order.
QStringList storedIndexes(const QString& path);
// The answer of SQLite's integrity check: "ok" for a sound file.
QString checkIntegrity(const QString& path);
// The numbers stored as an infinity or not a number in the data files of the folder, as "file.field";
// a file that cannot be read holds none.
QStringList nonFiniteNumbers(const QString& folder);
