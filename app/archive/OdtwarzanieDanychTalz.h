#pragma once

#include "app/archive/ArchiveWindow.h"

class StagedRestore;

// The restore: every file of a dated archive folder on a disk, or of the archive folder of one
// diskette, copied back over the files of the data folder.
class TOdtwarzanieDanych : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TOdtwarzanieDanych(QWidget* owner = nullptr);

    tz::forms::Label* LabelWybor_dysku_dlaOdtwarzania;
    tz::forms::Label* LabelOdtwarzam;
    tz::forms::Label* LabelDo;
    tz::forms::Label* LabelOdtworzono;
    tz::forms::Label* LabelOdtwarzanieWszystko;
    tz::forms::Button* Odtworz;

    void DyskDlaArchiwumChange(QObject* Sender);
    void OdtworzClick(QObject* Sender);
    void WyjscieClick(QObject* Sender);

    // The restore under way, which the block copy stages its files into; none between restores.
    StagedRestore* staging() const { return m_staging; }

private:
    // Whether the folder chosen on the archive side lies where archives are kept.
    bool isArchiveFolder(const ArchivePaths& paths) const;
    // Takes every live file that the restore replaces from its cursors and from every other program;
    // false, with the message naming the table, when another program holds one: nothing is replaced.
    bool holdTables(StagedRestore& restore);
    // Restores every file of the archive file list, which shows sourceFolder; false when it was refused.
    bool restoreFiles(const ArchivePaths& paths, const QString& sourceFolder, qint64& restored);
    // False when the restore ends without its result: no diskette copy recorded, or the user
    // gave up waiting for a readable diskette.
    bool restoreFromDiskette(const ArchivePaths& paths, int disketteFigure, qint64& restored);
    void showResult(const ArchivePaths& paths, qint64 expectedSize, qint64 restored);

    StagedRestore* m_staging = nullptr;
};

extern TOdtwarzanieDanych* OdtwarzanieDanych;

// Routines of the restore, on the restore window.
void OdtworzPlik(const QString& programRoot, const QString& fileName, qint64& restored, qint64 total);
void PokazCoGdzieOdtwarza(const QString& fileName, const QString& programRoot, const QString& archiveFolder);
void UstawDyskArchiwumOdtwarzania();
