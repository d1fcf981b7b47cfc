#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace tz::os {

// One directory entry of any kind: file, folder, hidden or read-only.
struct DirEntry {
    QString name;
    qint64 size = 0; // 0 for a folder
    bool isFolder = false;
};

// Entries that a DOS-style pattern names: its folder part is resolved like any DOS path, its last
// component may hold the wildcards "*" and "?" ("*.*" matches every name) and is matched without
// regard to case. "." and ".." are not listed. Sorted by name, case ignored. A folder that cannot
// be read, or an unmapped drive, gives an empty list: a failed search is "nothing found".
QList<DirEntry> findEntries(const QString& dosPattern);

// The first entry of findEntries, if any.
std::optional<DirEntry> findFirst(const QString& dosPattern);

} // namespace tz::os
