/*
 * The host working directory is the current folder, and it is shown in DOS form through the drive
 * map. Changes go through chdir. A process-wide table, keyed by drive letter, records the host
 * folder current on each drive both before and after every change, so driveCurrentHostFolder can
 * answer for drives other than the current one.
 */
#include "platform/os/CurrentFolder.h"

#include "platform/os/DosPath.h"
#include "platform/os/Drives.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <unistd.h>

namespace tz::os {

namespace {

// Function-local static, made on first call; its keys are the lower-case letters that
// driveOfHostPath returns.
QMap<QChar, QString>& lastFolders() {
    static QMap<QChar, QString> folders;
    return folders;
}

void rememberForItsDrive(const QString& hostFolder) {
    const QChar drive = driveOfHostPath(hostFolder);
    if (!drive.isNull())
        lastFolders()[drive] = hostFolder;
}

} // namespace

QString currentHostFolder() {
    return QDir::currentPath();
}

QString currentFolder() {
    return toDosPath(currentHostFolder());
}

void setCurrentFolder(const QString& dosPath) {
    const QString host = resolveHostPath(dosPath);
    // resolveHostPath runs first, so an unmapped drive throws before anything is recorded; the old
    // folder is recorded before chdir so the drive being left keeps its last folder.
    rememberForItsDrive(currentHostFolder());
    if (::chdir(QFile::encodeName(host).constData()) != 0)
        throwIoError(dosPath);
    rememberForItsDrive(currentHostFolder());
}

QChar currentDrive() {
    const QChar drive = driveOfHostPath(currentHostFolder());
    return drive.isNull() ? QLatin1Char('c') : drive;
}

void standOnAMappedDrive() {
    if (!driveOfHostPath(currentHostFolder()).isNull())
        return;
    try {
        setCurrentFolder(QStringLiteral("c:\\"));
    } catch (const IoError&) {
        // the start-up checks name the missing data folder
    }
}

QString driveCurrentHostFolder(QChar letter) {
    const QString root = driveFolder(letter);
    const QChar drive = letter.toLower();
    if (drive == currentDrive() && !driveOfHostPath(currentHostFolder()).isNull())
        return currentHostFolder();
    const QString last = lastFolders().value(drive);
    // A remembered folder is used only while it still exists and still lies on that drive, since
    // setDrives may have replaced the map since it was recorded.
    return !last.isEmpty() && driveOfHostPath(last) == drive && QFileInfo(last).isDir() ? last : root;
}

QString driveCurrentFolder(QChar letter) {
    return toDosPath(driveCurrentHostFolder(letter));
}

} // namespace tz::os
