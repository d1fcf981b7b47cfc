#include "platform/os/DosPath.h"

#include "platform/os/CurrentFolder.h"
#include "platform/os/Drives.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tz::os {

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// Only ASCII letters count, so a non-ASCII character before ':' makes the path relative.
bool hasDriveLetter(const QString& path) {
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).unicode() < 128 &&
           path.at(0).isLetter();
}

QString join(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// A drive mapped to "/" holds every path. The prefix test adds '/' so that "/home/an" does not
// take in "/home/ann".
bool isUnder(const QString& path, const QString& folder) {
    return path == folder || folder == QLatin1String("/") || path.startsWith(folder + QLatin1Char('/'));
}

QString parentOf(const QString& path) {
    return QFileInfo(path).path();
}

// The name of an entry of folder that equals name without regard to case; empty when none does.
QString matchingEntry(const QString& folder, const QString& name) {
    // The exact name is tried first, so it wins over a case variant and the folder is listed only
    // when it fails.
    if (QFileInfo::exists(join(folder, name)))
        return name;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// Where a DOS path starts on the host: the folder its first component is in, the floor that ".."
// does not cross, and the rest of the path.
struct Start {
    QString folder;
    QString floor;
    QString rest;
};

Start startOf(const QString& dosPath) {
    if (hasDriveLetter(dosPath)) {
        const QChar letter = dosPath.at(0);
        const QString root = driveFolder(letter);
        const QString rest = dosPath.mid(2);
        const bool rooted = !rest.isEmpty() && isSeparator(rest.at(0));
        // "c:Talz" starts from drive c's current folder, but ".." still stops at c's root.
        return {rooted ? root : driveCurrentHostFolder(letter), root, rest};
    }
    if (!dosPath.isEmpty() && isSeparator(dosPath.at(0))) {
        const QString root = driveFolder(currentDrive());
        return {root, root, dosPath};
    }
    const QString here = currentHostFolder();
    const QChar drive = driveOfHostPath(here);
    // Outside every drive the floor is "/", so ".." can climb to the host root.
    return {here, drive.isNull() ? QStringLiteral("/") : drives().folder(drive), dosPath};
}

} // namespace

QString resolveHostPath(const QString& dosPath) {
    // Host-absolute paths are returned without cleaning or case matching.
    if (dosPath.startsWith(QLatin1Char('/')))
        return dosPath;
    const Start start = startOf(dosPath);
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QString host = start.folder;
    // While missing is set, components are appended as typed and no folder is listed.
    bool missing = !QFileInfo(host).isDir();
    for (const QString& component : start.rest.split(separators, Qt::SkipEmptyParts)) {
        if (component == QLatin1String("."))
            continue;
        if (component == QLatin1String("..")) {
            // At the floor ".." is ignored, so "c:\..\x" gives the root of c followed by "x".
            if (host != start.floor)
                host = parentOf(host);
            // ".." can climb back into an existing folder, so the flag is recomputed; in
            // "nowy\..\Dane", "Dane" is matched again.
            missing = !QFileInfo(host).isDir();
            continue;
        }
        QString name = missing ? QString() : matchingEntry(host, component);
        if (name.isEmpty()) {
            missing = true;
            name = component;
        }
        host = join(host, name);
    }
    return host;
}

QChar driveOfHostPath(const QString& hostPath) {
    // cleanPath drops ".", "..", doubled and trailing slashes, so the path compares with the map's
    // folders, which DriveMap::set cleaned too.
    const QString path = QDir::cleanPath(hostPath);
    const DriveMap& map = drives();
    QChar best;
    qsizetype bestLength = -1;
    for (QChar letter : map.letters()) {
        const QString folder = map.folder(letter);
        // Only a strictly longer folder replaces the best one, so among equal lengths the first
        // letter in map order wins.
        if (folder.size() > bestLength && isUnder(path, folder)) {
            best = letter;
            bestLength = folder.size();
        }
    }
    return best;
}

QString toDosPath(const QString& hostPath) {
    const QChar drive = driveOfHostPath(hostPath);
    if (drive.isNull())
        return hostPath;
    const QString path = QDir::cleanPath(hostPath);
    // Example: drive c at "/home/ann" and path "/home/ann/Talz/Dane" give rest "/Talz/Dane" and
    // then "c:\Talz\Dane". A drive mapped to "/" turns "/home/x" into "c:\home\x".
    QString rest = path.mid(drives().folder(drive).size());
    if (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return QString(drive) + QStringLiteral(":\\") + rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace tz::os
