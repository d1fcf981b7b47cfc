#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// talerzan-newdata of this build, run as a user runs it.
struct NewDataOutcome {
    bool finished; // ended by itself, not killed
    int exitCode;
    QString errors;
};

// `wrapper` is a command line the tool runs behind (strace and its options), empty for none.
NewDataOutcome runNewData(const QStringList& arguments, const QString& workingFolder = QDir::currentPath(),
                          const QStringList& wrapper = {});

// The names in a folder, hidden ones included, sorted.
QStringList folderEntries(const QString& folder);

// The file names of the eight tables, sorted.
QStringList tableFileNames();

// Every table there and nothing else, each a sound file; the purchases with the engine's range index.
bool isWholeDataFolder(const QString& folder);
