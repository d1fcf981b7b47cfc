// The routines of the copy unit; the window itself is in KopiowanieDanychTalz.cpp.
#include "app/archive/FileCopy.h"
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/RozmiarPliku.h"
#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "platform/db/SharedLock.h"
#include "platform/forms/Messages.h"
#include "platform/os/DiskSpace.h"
#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"
#include "platform/os/FileSearch.h"
#include "platform/os/Files.h"

namespace {

// Every routine below goes through the global KopiowanieDanych, so none may run before it points
// at a live window.
TKopiowanieDanych& window() {
    return *KopiowanieDanych;
}

QString freeSpaceCaption(const QString& root) {
    return QStringLiteral("Wolnego miejsca na dysku ") + root + QStringLiteral(" jest :");
}

// Built per call so the caption names the drive being written; the second text is the copy-error
// message.
CopyTexts copyTexts(const QString& root) {
    return {freeSpaceCaption(root), QStringLiteral("Błąd kopiowania")};
}

// repaint() paints at once, without waiting for an event loop that the long copy and delete loops
// give no turn.
void showHeading(QLabel* heading, const QString& text) {
    heading->setText(text);
    heading->show();
    heading->repaint();
}

} // namespace

// Only open tables are closed, so any of the four may already be closed when this runs.
void ZamknijTabeleDanych() {
    for (tz::db::Table* table : {ModulDanych1->TableTowary, ModulDanych1->TableDostawcy,
                                 ModulDanych1->TableTowaryPodstawowe, ModulDanych1->TableGrupyTowarow})
        if (table->active())
            table->close();
}

void UstawDyskArchiwumKopii() {
    TKopiowanieDanych& w = window();
    if (!w.archiveOnProgramDrive())
        tz::forms::showMessage(QStringLiteral("DANE NIE SĄ ZAINSTALOWANE W KATALOGU \"") +
                               w.DyskDlaArchiwum->drive() + QStringLiteral(":\\") +
                               kArchiveDataFolder.chopped(1) + u'"');
}

// The total is zeroed first, so a throw while listing or summing leaves 0 rather than a stale
// figure.
void SumujRozmiarDanych(const QString& programRoot, qint64& total) {
    TKopiowanieDanych& w = window();
    total = 0;
    w.Katalogi->setDirectory(programRoot + kArchiveDataFolder);
    ArchiveWindow::selectAllFiles(*w.Pliki);
    total = ArchiveWindow::selectedSize(*w.Pliki);
}

void UsunArchiwumZDyskietki(const QString& archiveRoot) {
    TKopiowanieDanych& w = window();
    const QString folder = archiveRoot + QStringLiteral("Archiwum\\");
    // A true result means the folder was only now made, so it holds nothing to delete.
    if (tz::os::createFolder(folder))
        return;
    w.KatalogDlaArchiwum->setDirectory(folder);
    w.PlikiArchiwum->setMultiSelect(false);
    ArchiveWindow::selectAllFiles(*w.PlikiArchiwum);
    const qint64 total = ArchiveWindow::selectedSize(*w.PlikiArchiwum);
    qint64 deleted = 0;
    // Walks from the last row down because removeFile(i) shifts later rows up; walking forward
    // would skip the row after each removal.
    for (int i = w.PlikiArchiwum->count() - 1; i >= 0; --i) {
        if (!w.PlikiArchiwum->isSelected(i))
            continue;
        const QString name = w.PlikiArchiwum->fileName(i);
        const QString path = tz::forms::inFolder(folder, name);
        deleted += RozmiarPliku(path);
        // A failed delete is reported and the loop goes on, leaving that row in the list.
        if (!tz::os::deleteFile(path)) {
            tz::forms::showErrorBox(QStringLiteral("Pliku ") + name + QStringLiteral(" NIE MOŻNA USUNĄĆ"));
            continue;
        }
        w.showBanner(104, QStringLiteral("USUWAM ZBIORY Z DYSKIETKI"));
        w.PlikiArchiwum->removeFile(i);
        PokazUsuwanyPlik(name, folder);
        ArchiveWindow::setNow(w.LabelProcent, QStringLiteral("100 % zbioru"));
        ArchiveWindow::setNow(w.ProgressBar1, 100);
        // Guards the division when the selection sums to zero; 512 of 2048 bytes deleted sets the
        // bar to 25.
        if (total != 0)
            ArchiveWindow::setNow(w.ProgressBar2, static_cast<int>(deleted * 100 / total));
        // Free space is read again after every deletion, so the figure rises as room is freed.
        ArchiveWindow::setNow(w.LabelIleMiejsca,
                              freeSpaceCaption(archiveRoot) +
                                  QString::number(tz::os::diskFree(archiveRoot.at(0)) / 1024) +
                                  QStringLiteral(" kB"));
    }
    w.hideBanner();
}

void KopiujPlikDoArchiwum(const QString& archiveRoot, const QString& programRoot, const QString& fileName,
                          const QString& archiveName, bool sameDrive, qint64& copied, qint64 total) {
    const QString folder = archiveRoot +
                           (sameDrive ? QStringLiteral("Talz\\Archiwum\\") : QStringLiteral("Archiwum\\")) +
                           archiveName + u'\\';
    copyFileInBlocks(window(), programRoot + kArchiveDataFolder, folder, fileName, copied, total,
                     copyTexts(archiveRoot));
}

void KopiujPlikNaDyskietke(const QString& archiveRoot, const QString& programRoot, const QString& fileName,
                           qint64& copied, qint64 total) {
    copyFileInBlocks(window(), programRoot + kArchiveDataFolder, archiveRoot + QStringLiteral("Archiwum\\"),
                     fileName, copied, total, copyTexts(archiveRoot));
}

// Leftover temporary copies are removed from both folders first. Then each X-journal in the data
// folder has its database X passed by host path to SharedLock::rollBackHotJournal, all before any
// file is copied.
void prepareDataForCopy(const QString& dataFolder, const QString& copyFolder) {
    removeAbandonedCopies(dataFolder);
    removeAbandonedCopies(copyFolder);
    const QString journal = QStringLiteral("-journal");
    for (const tz::os::DirEntry& entry : tz::os::findEntries(dataFolder + QStringLiteral("*") + journal))
        tz::db::SharedLock::rollBackHotJournal(
            tz::os::resolveHostPath(dataFolder + entry.name.chopped(journal.size())));
}

void WyczyscPostep() {
    window().clearProgress();
}

void EtykietyKopiowania() {
    TKopiowanieDanych& w = window();
    w.LabelLicznik->show();
    showHeading(w.LabelKopiuje, QStringLiteral("Kopiuję:"));
    showHeading(w.LabelDo, QStringLiteral("do:"));
    showHeading(w.LabelSkopiowano, QStringLiteral("Skopiowano"));
    showHeading(w.LabelKopiaWszystko, QStringLiteral("Kopia wszystkich zbiorów"));
}

// Deletion has no target, so LabelDo and the file counter are hidden.
void EtykietyUsuwania() {
    TKopiowanieDanych& w = window();
    w.LabelLicznik->hide();
    showHeading(w.LabelKopiuje, QStringLiteral("Usuwam:"));
    w.LabelDo->hide();
    showHeading(w.LabelSkopiowano, QStringLiteral("Usunięto"));
    showHeading(w.LabelKopiaWszystko, QStringLiteral("Usuwanie wszystkich zbiorów"));
}

// Clearing as well as hiding leaves no old heading text behind for the next layout.
void UkryjEtykietyPostepu() {
    TKopiowanieDanych& w = window();
    for (QLabel* heading : {w.LabelKopiuje, w.LabelDo, w.LabelSkopiowano, w.LabelKopiaWszystko}) {
        heading->hide();
        heading->clear();
    }
}

void PokazCoGdzieKopiuje(const QString& fileName, const QString& programRoot, const QString& archiveFolder) {
    TKopiowanieDanych& w = window();
    ArchiveWindow::setNow(w.LabelCoKopiuje, programRoot + kArchiveDataFolder + fileName);
    ArchiveWindow::setNow(w.LabelGdzieKopiuje, archiveFolder + fileName);
}

void PokazUsuwanyPlik(const QString& fileName, const QString& folder) {
    TKopiowanieDanych& w = window();
    ArchiveWindow::setNow(w.LabelCoKopiuje, folder + fileName);
    // A deleted file has no target, so the second line is blanked.
    ArchiveWindow::setNow(w.LabelGdzieKopiuje, QString());
}

// On a hard disk, a shortfall raises a question only when foldersCreated is set; otherwise it goes
// unchecked. Sizes are whole kilobytes, cut down by integer division.
bool SprawdzMiejsceNaKopie(qint64 freeKb, qint64 dataSize, const QString& copyFolder, bool foldersCreated) {
    const bool diskette = isDiskette(copyFolder);
    const qint64 dataKb = dataSize / 1024;
    if (dataKb > freeKb && foldersCreated && !diskette)
        return tz::forms::askYesNo(
                   QStringLiteral("ZA MAŁO MIEJSCA NA WYBRANYM DYSKU DLA KOPII PLIKÓW DANYCH"),
                   QStringLiteral("Kontynuować")) == tz::forms::Answer::Yes;
    if (diskette && dataKb > freeKb) {
        const QChar letter = copyFolder.at(0);
        const qint64 disketteKb = tz::os::diskSize(letter) / 1024;
        // A drive whose size cannot be read holds no diskette to count with.
        if (disketteKb <= 0)
            throw tz::os::DriveNotReadyError(letter);
        // At least dataKb / disketteKb + 1 diskettes are needed: 3000 kB of data on 1423 kB
        // diskettes gives 2 + 1 = 3.
        tz::forms::showMessage(QStringLiteral("ILOŚĆ DYSKIETEK DO WYKONANIA KOPII BAZY MIN ") +
                               QString::number(dataKb / disketteKb + 1));
        return tz::forms::askYesNo(QStringLiteral("TWORZYMY KOPIE BAZY NA DYSKIETKACH ??"),
                                   QStringLiteral("KOPIUJEMY")) == tz::forms::Answer::Yes;
    }
    // Reached when there is room, or on a hard disk whose folders already existed.
    return true;
}
