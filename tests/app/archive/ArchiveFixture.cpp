/*
 * Test base for the archive windows: SetUp maps drives c, d and a to folders under the test tree,
 * runs the `beforeStart` hook and only then starts the program, while TearDown shuts it down only
 * if its data module exists. The helpers read a host folder as a map of file name to bytes,
 * compare two such maps, and drive the copy and restore windows. `parameter` reads one field of
 * the parameters row. Later helpers build on earlier ones: `restoredDifferences` uses `filesOf`,
 * `withoutWorkingFiles` and `differences`, and `filesOf` uses `readFile`.
 */
#include "tests/app/archive/ArchiveFixture.h"

#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "app/shell/ProgramStart.h"
#include "platform/os/Drives.h"
#include "tests/support/DataFileReader.h"

#include <QDir>

void ArchiveFixture::SetUp() {
    DataFolderFixture::SetUp();
    tz::os::DriveMap map;
    // Each host folder is created before it is mapped; b gets no mapping, so it acts as a drive
    // with no diskette.
    for (const char* letter : {"c", "d", "a"}) {
        QDir().mkpath(host(letter));
        map.set(QLatin1Char(letter[0]), host(letter));
    }
    tz::os::setDrives(map);
    // A derived fixture may skip the test or fail here, for example when a diskette cannot be
    // mounted, and then the program must not be started.
    beforeStart();
    if (HasFatalFailure() || IsSkipped())
        return;
    // The boxes shown during start explain a failed start; they are cleared afterwards so each
    // test sees only its own boxes.
    ASSERT_TRUE(startProgram()) << messages.texts().join("\n").toStdString();
    messages.clear();
}

void ArchiveFixture::TearDown() {
    // The data module is null when the program was never started, for example after a skip in
    // `beforeStart`.
    if (ModulDanych1)
        shutDownProgram();
    DataFolderFixture::TearDown();
}

void ArchiveFixture::writeFile(const QString& hostPath, const QByteArray& bytes) {
    // Parent folders are created, so paths such as a/Archiwum/stary.db can be written into a fresh
    // tree.
    QDir().mkpath(QFileInfo(hostPath).path());
    QFile file(hostPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << hostPath.toStdString();
    // A failed ASSERT here returns only from this helper, not from the calling test.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ArchiveFixture::readFile(const QString& hostPath) {
    QFile file(hostPath);
    // A missing or unreadable file reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> ArchiveFixture::filesOf(const QString& hostFolder) {
    QMap<QString, QByteArray> files;
    // Only plain files, hidden ones included, are read, and subfolders are not entered, so names
    // are unique keys.
    for (const QFileInfo& info : QDir(hostFolder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(info.fileName(), readFile(info.filePath()));
    return files;
}

qint64 ArchiveFixture::sizeOf(const QMap<QString, QByteArray>& files) {
    qint64 total = 0;
    for (const QByteArray& bytes : files)
        total += bytes.size();
    return total;
}

QStringList ArchiveFixture::differences(const QMap<QString, QByteArray>& left,
                                        const QMap<QString, QByteArray>& right) {
    QStringList names;
    // The first loop adds names missing from `right` or holding other bytes there, and the second
    // adds names only in `right`, so each name is listed once; e.g. left {a:1, b:2} and right
    // {a:1, b:3, c:4} give b then c.
    for (auto it = left.begin(); it != left.end(); ++it)
        if (!right.contains(it.key()) || right.value(it.key()) != it.value())
            names << it.key();
    for (auto it = right.begin(); it != right.end(); ++it)
        if (!left.contains(it.key()))
            names << it.key();
    return names;
}

QStringList ArchiveFixture::restoredDifferences(const QString& liveFolder, const QString& archiveFolder) {
    const auto live = filesOf(liveFolder);
    // Only the archive side drops journals and temporary files, so a journal still in the live
    // folder counts as a difference.
    const auto archived = withoutWorkingFiles(filesOf(archiveFolder));
    QStringList names;
    for (const QString& name : differences(live, archived)) {
        // Rows are compared only when both files carry the SQLite header; a file that is a table
        // on one side only, or missing on one side, stays a difference.
        const bool tables = live.value(name).startsWith("SQLite format 3") &&
                            archived.value(name).startsWith("SQLite format 3");
        if (!tables || readStoredRows(QDir(liveFolder).filePath(name)) !=
                           readStoredRows(QDir(archiveFolder).filePath(name)))
            names << name;
    }
    return names;
}

QMap<QString, QByteArray> ArchiveFixture::withoutWorkingFiles(QMap<QString, QByteArray> files) {
    for (auto it = files.begin(); it != files.end();)
        it = it.key().endsWith("-journal") || it.key().endsWith(".$$$") ? files.erase(it) : std::next(it);
    return files;
}

void ArchiveFixture::unmap(QChar letter) {
    // The current map is read back and only one letter is changed, so the other drives keep their
    // folders.
    tz::os::DriveMap map = tz::os::drives();
    map.set(letter, QString());
    tz::os::setDrives(map);
}

void ArchiveFixture::copyTo(QChar drive) {
    // Callers check the boxes right after this returns, so the copy is expected to have finished
    // by the end of the click.
    KopiowanieDanych->DyskDlaArchiwum->setDrive(drive);
    KopiowanieDanych->Kopiuj->click();
}

void ArchiveFixture::restoreFromTheArchive() {
    // Cleared first so only the restore's own boxes remain; the folder name comes from `kDay`, the
    // archive name of the fixed day.
    messages.clear();
    OdtwarzanieDanych->DyskDlaArchiwum->setDrive(u'c');
    OdtwarzanieDanych->KatalogDlaArchiwum->setDirectory(QStringLiteral("c:\\Talz\\Archiwum\\") + kDay);
    OdtwarzanieDanych->Odtworz->click();
}

void ArchiveFixture::expectIdle(ArchiveWindow& window, QAbstractButton* action) {
    // The action button, Pomoc and Wyjscie are each checked, and a failure names the button by its
    // text.
    for (QAbstractButton* button :
         {action, static_cast<QAbstractButton*>(window.Pomoc), static_cast<QAbstractButton*>(window.Wyjscie)})
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
}

void ArchiveFixture::expectProgressCleared(const ArchiveWindow& window) {
    EXPECT_EQ(window.ProgressBar1->value(), 0);
    EXPECT_EQ(window.ProgressBar2->value(), 0);
    EXPECT_TRUE(window.LabelCoKopiuje->text().isEmpty());
}

int ArchiveFixture::parameter(const char* field) {
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    // The table is opened only for this read and closed again if it was closed before, so tests
    // can check whether a window left it open.
    const bool wasOpen = parameters.active();
    parameters.open();
    const int value = parameters.fieldByName(field).asInteger();
    if (!wasOpen)
        parameters.close();
    return value;
}
