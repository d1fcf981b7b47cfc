#pragma once

#include "app/archive/ArchiveWindow.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/FixedToday.h"
#include "tests/support/SmallDisk.h"

#include <QByteArray>
#include <QMap>

// The program started on drive c with drive d, diskette a and diskette b as folders of the test
// tree (b left unmapped: no diskette in it), today fixed to 1 March 2004.
class ArchiveFixture : public DataFolderFixture {
protected:
    const FixedToday m_today{QDate(2004, 3, 1)};

    void SetUp() override;
    void TearDown() override;
    // Runs after the drives are mapped and before the program starts.
    virtual void beforeStart() {}

    QString host(const QString& relative) const { return root.filePath(relative); }
    static void writeFile(const QString& hostPath, const QByteArray& bytes);
    static QByteArray readFile(const QString& hostPath);
    // Name to bytes of every file of a host folder.
    static QMap<QString, QByteArray> filesOf(const QString& hostFolder);
    static qint64 sizeOf(const QMap<QString, QByteArray>& files);
    // Names of the files that one of two folders' contents lacks or holds with other bytes.
    static QStringList differences(const QMap<QString, QByteArray>& left,
                                   const QMap<QString, QByteArray>& right);
    // The same for a restored data folder against its archive: tables are written into the live
    // files in place, so a table file counts as differing when its rows differ.
    static QStringList restoredDifferences(const QString& liveFolder, const QString& archiveFolder);
    // Without the journals and temporary files, which no copy takes along.
    static QMap<QString, QByteArray> withoutWorkingFiles(QMap<QString, QByteArray> files);
    void unmap(QChar letter);
    // Chooses the copy window's archive drive and presses its copy button.
    static void copyTo(QChar drive);
    // Restores today's archive of drive c through the restore window, its boxes recorded afresh.
    void restoreFromTheArchive();
    // The window's three buttons enabled.
    static void expectIdle(ArchiveWindow& window, QAbstractButton* action);
    static void expectProgressCleared(const ArchiveWindow& window);
    // The parameters row's archive fields, read from the table as the windows left it.
    static int parameter(const char* field);

    static constexpr const char* kDay = "01_03_2004";
};
