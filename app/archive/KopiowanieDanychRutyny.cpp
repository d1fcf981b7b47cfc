// The routines of the copy unit; the window itself is in KopiowanieDanychTalz.cpp.
#include "app/archive/KopiaPliku.h"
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

// Each routine here dereferences the global KopiowanieDanych, which must already hold the live
// copy window.
TKopiowanieDanych& window() {
    return *KopiowanieDanych;
}

QString freeSpaceCaption(const QString& root) {
    return QStringLiteral("Wolnego miejsca na dysku ") + root + QStringLiteral(" jest :");
}

// Made per call, so the caption names the drive the file is written to. The second text is raised
// when a block write moves fewer bytes than were read.
OpisKopii copyTexts(const QString& root) {
    return {freeSpaceCaption(root), QStringLiteral("Błąd kopiowania")};
}

// repaint() draws immediately, because the copy and delete loops run without returning to the
// event loop; a plain update would show nothing until they end.
void showHeading(QLabel* heading, const QString& text) {
    heading->setText(text);
    heading->show();
    heading->repaint();
}

} // namespace

// A table that is already closed is skipped, so this may run with any mix of open and closed
// tables.
void ZamknijTabeleDanych() {
    for (tz::db::Table* table : {ModulDanych1->TableTowary, ModulDanych1->TableDostawcy,
                                 ModulDanych1->TableTowaryPodstawowe, ModulDanych1->TableGrupyTowarow})
        if (table->active())
            table->close();
}

void UstawDyskArchiwumKopii() {
    TKopiowanieDanych& w = window();
    // Only informs; the caller carries on whether or not the message appears.
    if (!w.archiwumNaDyskuProgramu())
        tz::forms::showMessage(QStringLiteral("DANE NIE SĄ ZAINSTALOWANE W KATALOGU \"") +
                               w.DyskDlaArchiwum->drive() + QStringLiteral(":\\") +
                               kArchiveDataFolder.chopped(1) + u'"');
}

// Rozmiar is zeroed before the list is pointed at the data folder, so if that step or the sum
// throws, the caller holds 0.
void SumujRozmiarDanych(const QString& SciezkaProgramu, qint64& Rozmiar) {
    TKopiowanieDanych& w = window();
    Rozmiar = 0;
    w.Katalogi->setDirectory(SciezkaProgramu + kArchiveDataFolder);
    TOknoArchiwum::zaznaczWszystkie(*w.Pliki);
    Rozmiar = TOknoArchiwum::rozmiarZaznaczonych(*w.Pliki);
}

void UsunArchiwumZDyskietki(const QString& SciezkaArchiwum) {
    TKopiowanieDanych& w = window();
    const QString folder = SciezkaArchiwum + QStringLiteral("Archiwum\\");
    // A true result means the folder was just made, so it cannot hold an old archive.
    if (tz::os::createFolder(folder))
        return;
    w.KatalogDlaArchiwum->setDirectory(folder);
    w.PlikiArchiwum->setMultiSelect(false);
    TOknoArchiwum::zaznaczWszystkie(*w.PlikiArchiwum);
    const qint64 total = TOknoArchiwum::rozmiarZaznaczonych(*w.PlikiArchiwum);
    qint64 deleted = 0;
    // Counting down keeps the indices valid, since removeFile(i) moves every later row up by one.
    for (int i = w.PlikiArchiwum->count() - 1; i >= 0; --i) {
        if (!w.PlikiArchiwum->isSelected(i))
            continue;
        const QString name = w.PlikiArchiwum->fileName(i);
        const QString path = tz::forms::inFolder(folder, name);
        deleted += RozmiarPliku(path);
        // A file that cannot be deleted is named in an error box and skipped; its row stays.
        if (!tz::os::deleteFile(path)) {
            tz::forms::showErrorBox(QStringLiteral("Pliku ") + name + QStringLiteral(" NIE MOŻNA USUNĄĆ"));
            continue;
        }
        w.pokazKomunikat(104, QStringLiteral("USUWAM ZBIORY Z DYSKIETKI"));
        w.PlikiArchiwum->removeFile(i);
        PokazUsuwanyPlik(name, folder);
        TOknoArchiwum::ustaw(w.LabelProcent, QStringLiteral("100 % zbioru"));
        TOknoArchiwum::ustaw(w.ProgressBar1, 100);
        // Skipped when the selection sums to 0 bytes; otherwise 300 of 1200 bytes deleted gives
        // 25.
        if (total != 0)
            TOknoArchiwum::ustaw(w.ProgressBar2, static_cast<int>(deleted * 100 / total));
        // Free space is read anew for each file, so the caption follows the room being freed.
        TOknoArchiwum::ustaw(w.LabelIleMiejsca,
                             freeSpaceCaption(SciezkaArchiwum) +
                                 QString::number(tz::os::diskFree(SciezkaArchiwum.at(0)) / 1024) +
                                 QStringLiteral(" kB"));
    }
    w.ukryjKomunikat();
}

void KopiujPlikDoArchiwum(const QString& SciezkaArchiwum, const QString& SciezkaProgramu,
                          const QString& NazwaPliku, const QString& Nazwa, bool TenSamDysk,
                          qint64& Skopiowano, qint64 Razem) {
    const QString folder = SciezkaArchiwum +
                           (TenSamDysk ? QStringLiteral("Talz\\Archiwum\\") : QStringLiteral("Archiwum\\")) +
                           Nazwa + u'\\';
    kopiujPlikBlokami(window(), SciezkaProgramu + kArchiveDataFolder, folder, NazwaPliku, Skopiowano, Razem,
                      copyTexts(SciezkaArchiwum));
}

void KopiujPlikNaDyskietke(const QString& SciezkaArchiwum, const QString& SciezkaProgramu,
                           const QString& NazwaPliku, qint64& Skopiowano, qint64 Razem) {
    kopiujPlikBlokami(window(), SciezkaProgramu + kArchiveDataFolder,
                      SciezkaArchiwum + QStringLiteral("Archiwum\\"), NazwaPliku, Skopiowano, Razem,
                      copyTexts(SciezkaArchiwum));
}

// Abandoned temporary copies leave both folders first. Then, for each X-journal in FolderDanych,
// the database X is passed by host path to SharedLock::rollBackHotJournal, before any file is
// copied.
void PrzygotujDaneDoKopii(const QString& FolderDanych, const QString& FolderKopii) {
    usunPorzuconeKopie(FolderDanych);
    usunPorzuconeKopie(FolderKopii);
    const QString journal = QStringLiteral("-journal");
    for (const tz::os::DirEntry& entry : tz::os::findEntries(FolderDanych + QStringLiteral("*") + journal))
        tz::db::SharedLock::rollBackHotJournal(
            tz::os::resolveHostPath(FolderDanych + entry.name.chopped(journal.size())));
}

void WyczyscPostep() {
    window().wyczyscPostep();
}

// The copy layout shows the file counter and the "do:" line, both of which the deletion layout
// hides.
void EtykietyKopiowania() {
    TKopiowanieDanych& w = window();
    w.LabelLicznik->show();
    showHeading(w.LabelKopiuje, QStringLiteral("Kopiuję:"));
    showHeading(w.LabelDo, QStringLiteral("do:"));
    showHeading(w.LabelSkopiowano, QStringLiteral("Skopiowano"));
    showHeading(w.LabelKopiaWszystko, QStringLiteral("Kopia wszystkich zbiorów"));
}

// Deleting has no target, so LabelDo and the counter are hidden.
void EtykietyUsuwania() {
    TKopiowanieDanych& w = window();
    w.LabelLicznik->hide();
    showHeading(w.LabelKopiuje, QStringLiteral("Usuwam:"));
    w.LabelDo->hide();
    showHeading(w.LabelSkopiowano, QStringLiteral("Usunięto"));
    showHeading(w.LabelKopiaWszystko, QStringLiteral("Usuwanie wszystkich zbiorów"));
}

// Text is cleared as well, so a label shown later carries no old heading.
void UkryjEtykietyPostepu() {
    TKopiowanieDanych& w = window();
    for (QLabel* heading : {w.LabelKopiuje, w.LabelDo, w.LabelSkopiowano, w.LabelKopiaWszystko}) {
        heading->hide();
        heading->clear();
    }
}

void PokazCoGdzieKopiuje(const QString& NazwaPliku, const QString& SciezkaProgramu,
                         const QString& FolderArchiwum) {
    TKopiowanieDanych& w = window();
    TOknoArchiwum::ustaw(w.LabelCoKopiuje, SciezkaProgramu + kArchiveDataFolder + NazwaPliku);
    TOknoArchiwum::ustaw(w.LabelGdzieKopiuje, FolderArchiwum + NazwaPliku);
}

// The target line is emptied, as a deletion has no destination.
void PokazUsuwanyPlik(const QString& NazwaPliku, const QString& Folder) {
    TKopiowanieDanych& w = window();
    TOknoArchiwum::ustaw(w.LabelCoKopiuje, Folder + NazwaPliku);
    TOknoArchiwum::ustaw(w.LabelGdzieKopiuje, QString());
}

// A hard disk short of room asks only when UtworzonoFoldery is set; otherwise the shortfall passes
// unchecked. Sizes are kilobytes, rounded down.
bool SprawdzMiejsceNaKopie(qint64 WolneKB, qint64 RozmiarDanych, const QString& FolderKopii,
                           bool UtworzonoFoldery) {
    const bool diskette = CzyDyskietka(FolderKopii);
    const qint64 dataKb = RozmiarDanych / 1024;
    if (dataKb > WolneKB && UtworzonoFoldery && !diskette)
        return tz::forms::askYesNo(
                   QStringLiteral("ZA MAŁO MIEJSCA NA WYBRANYM DYSKU DLA KOPII PLIKÓW DANYCH"),
                   QStringLiteral("Kontynuować")) == tz::forms::Answer::Yes;
    if (diskette && dataKb > WolneKB) {
        const QChar letter = FolderKopii.at(0);
        const qint64 disketteKb = tz::os::diskSize(letter) / 1024;
        // A drive whose size cannot be read holds no diskette to count with.
        if (disketteKb <= 0)
            throw tz::os::DriveNotReadyError(letter);
        // The minimum count is dataKb / disketteKb + 1: 5000 kB of data on 1440 kB diskettes gives
        // 3 + 1 = 4.
        tz::forms::showMessage(QStringLiteral("ILOŚĆ DYSKIETEK DO WYKONANIA KOPII BAZY MIN ") +
                               QString::number(dataKb / disketteKb + 1));
        return tz::forms::askYesNo(QStringLiteral("TWORZYMY KOPIE BAZY NA DYSKIETKACH ??"),
                                   QStringLiteral("KOPIUJEMY")) == tz::forms::Answer::Yes;
    }
    // Reached with room to spare, or on a hard disk whose folders already existed.
    return true;
}
