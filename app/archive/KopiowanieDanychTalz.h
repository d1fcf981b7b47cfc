#pragma once

#include "app/archive/ArchiveWindow.h"

// The archive copy: every file of the data folder into a dated archive folder on a disk or into
// the archive folder of one or more diskettes; the diskette figure and the size of a complete
// copy go into the parameters row.
class TKopiowanieDanych : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TKopiowanieDanych(QWidget* owner = nullptr);

    tz::forms::Label* LabelWybor_dysku_dlaKopii;
    tz::forms::Label* LabelKopiuje;
    tz::forms::Label* LabelDo;
    tz::forms::Label* LabelSkopiowano;
    tz::forms::Label* LabelKopiaWszystko;
    tz::forms::Button* Kopiuj;

    // The diskette in the drive during a copy to diskettes; 1 for the first.
    quint8 NumerDyskietki = 1;

    void DyskDlaArchiwumChange(QObject* Sender);
    void KopiujClick(QObject* Sender);
    void WyjscieClick(QObject* Sender);

private:
    // Each returns whether the copy ran through all files, with the diskette figure to store.
    bool copyToDisk(const ArchivePaths& paths, bool foldersCreated, qint64& copied);
    bool copyToDiskettes(const ArchivePaths& paths, bool foldersCreated, qint64& copied, int& figure);
    // Asks for the next diskette until one has room for a file of sizeKb; false when the copy
    // ends here.
    bool changeDiskette(const ArchivePaths& paths, const QString& name, qint64 sizeKb);
    void finishCopy(qint64 copied, int figure);
    // Writes the diskette figure and the size of a complete copy into the parameters row, durably;
    // false, with the failure shown, when that cannot be done.
    bool recordCopy(int figure);
};

extern TKopiowanieDanych* KopiowanieDanych;

// Routines of the copy, on the copy window (ZamknijTabeleDanych serves the restore as well).
void ZamknijTabeleDanych();
void UstawDyskArchiwumKopii();
void SumujRozmiarDanych(const QString& programRoot, qint64& total);
void UsunArchiwumZDyskietki(const QString& archiveRoot);
void KopiujPlikDoArchiwum(const QString& archiveRoot, const QString& programRoot, const QString& fileName,
                          const QString& archiveName, bool sameDrive, qint64& copied, qint64 total);
void KopiujPlikNaDyskietke(const QString& archiveRoot, const QString& programRoot, const QString& fileName,
                           qint64& copied, qint64 total);
// Before the data folder is listed: temporary files that an interrupted copy left in it or in the
// target folder go, and every table's hot journal is rolled back, so that sizes and bytes are those
// of the last committed state.
void prepareDataForCopy(const QString& dataFolder, const QString& copyFolder);
void WyczyscPostep();
void EtykietyKopiowania();
void EtykietyUsuwania();
void UkryjEtykietyPostepu();
void PokazCoGdzieKopiuje(const QString& fileName, const QString& programRoot, const QString& archiveFolder);
void PokazUsuwanyPlik(const QString& fileName, const QString& folder);
// False when the user answers No to its question.
bool SprawdzMiejsceNaKopie(qint64 freeKb, qint64 dataSize, const QString& copyFolder, bool foldersCreated);
