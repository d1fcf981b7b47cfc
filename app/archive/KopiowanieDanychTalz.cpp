/*
 * Runs the window that copies the program's data files into an archive on a hard disk or across
 * numbered diskettes. A Kopiuj click closes the data tables, resets the counters, makes the target
 * folders and prepares the data, then takes copyToDisk or copyToDiskettes. The diskette path
 * clears each diskette and asks for the next one when a file would not fit. Both paths count
 * copied bytes toward RozmiarZbiorow through the copy unit's routines. finishCopy reports success
 * only when the count reached that total and recordCopy stored the diskette count and data size in
 * the parameters table.
 */
#include "app/archive/KopiowanieDanychTalz.h"

#include "app/archive/ButtonLock.h"
#include "app/archive/RozmiarPliku.h"
#include "app/data/Modul_Danych1.h"
#include "app/windows/WindowParts.h"
#include "platform/forms/Messages.h"
#include "platform/os/DiskSpace.h"
#include "platform/os/Errors.h"
#include "platform/os/Files.h"

// Starts null; the copy unit's routines dereference it, so a live window must be assigned before
// any of them runs.
TKopiowanieDanych* KopiowanieDanych = nullptr;

using tz::forms::Answer;

namespace {

const QString kCopyingBanner = QStringLiteral("PROSZĘ CZEKAĆ - KOPIUJĘ ZBIORY DO ARCHIWUM");
const QString kDiskettePrompt = QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ ");
const QString kCaption = QStringLiteral("KOPIUJEMY");

// The root's first character serves as the drive letter, and the byte count is cut down to whole
// kilobytes.
qint64 freeKb(const QString& root) {
    return tz::os::diskFree(root.at(0)) / 1024;
}

} // namespace

TKopiowanieDanych::TKopiowanieDanych(QWidget* owner) : ArchiveWindow(owner) {
    setWindowTitle(QStringLiteral("KOPIA DANYCH TALERZANI"));
    setTextColor(LabelDysk_katalog_pliki, tz::forms::NamedColor::Navy);
    LabelWybor_dysku_dlaKopii = boldHeading(QStringLiteral("Wybór dysku dla kopii danych prog."), this);
    LabelDyskArchiwum->setText(QStringLiteral("Dysk dla archiwum danych"));
    LabelIleMiejsca->setText(QStringLiteral("Dysk posiada wolnej powierzchni"));
    LabelKomunikat->setText(QStringLiteral("Informacja tworzenia Archiwum"));
    LabelKopiuje = boldHeading(QStringLiteral("Kopiuję :"), this);
    LabelDo = boldHeading(QStringLiteral("Do :"), this);
    LabelSkopiowano = boldHeading(QStringLiteral("Skopiowano "), this);
    LabelKopiaWszystko = boldHeading(QStringLiteral("Kopia wszystkich danych"), this);
    Kopiuj = new tz::forms::Button(QStringLiteral("&Kopiuj"), this);
    Kopiuj->setHint(QStringLiteral("Kopiowanie danych programu na wybrany dysk w prawym górnym okienku"));
    Wyjscie->setHint(QStringLiteral("Zamkniecie formatki kopiowania danych programu"));
    layOut(LabelWybor_dysku_dlaKopii, false, {LabelKopiuje, LabelDo, LabelSkopiowano, LabelKopiaWszystko},
           Kopiuj);

    DyskDlaArchiwum->onChange.bind(this, &TKopiowanieDanych::DyskDlaArchiwumChange);
    Kopiuj->onClick.bind(this, &TKopiowanieDanych::KopiujClick);
    Wyjscie->onClick.bind(this, &TKopiowanieDanych::WyjscieClick);
    // Fired once by hand so the free-space label is already filled when the window opens, before
    // any drive is picked.
    DyskDlaArchiwum->onChange(DyskDlaArchiwum);
}

void TKopiowanieDanych::DyskDlaArchiwumChange(QObject*) {
    const QString root = DyskDlaArchiwum->currentText().left(2) + u'\\';
    KatalogDlaArchiwum->setDrive(DyskDlaArchiwum->drive());
    LabelIleMiejsca->setText(QStringLiteral("Wolnego miejsca na dysku ") + root + QStringLiteral(" jest ") +
                             QString::number(freeKb(root)) + QStringLiteral(" kB"));
}

void TKopiowanieDanych::WyjscieClick(QObject*) {
    UstawDyskArchiwumKopii();
    close();
}

void TKopiowanieDanych::KopiujClick(QObject*) {
    ZamknijTabeleDanych();
    LicznikZbiorow = 0;
    RozmiarZbiorow = 0;
    qint64 copied = 0;
    // Only copyToDiskettes sets figure, so after a hard-disk copy 0 is recorded as the diskette
    // count.
    int figure = 0;
    LabelIleMiejsca->show();
    Filtr->setEnabled(true);
    const ArchivePaths paths = archivePaths();
    // Both are new only when neither existed; on a diskette they are one folder.
    const bool rootCreated = tz::os::createFolder(paths.archiveFolder);
    // createFolder(copyFolder) is the left operand, so the copy folder is made even when the
    // archive folder already existed.
    const bool foldersCreated = tz::os::createFolder(paths.copyFolder) && rootCreated;
    prepareDataForCopy(paths.dataFolder, paths.copyFolder);
    const bool complete = paths.diskette ? copyToDiskettes(paths, foldersCreated, copied, figure)
                                         : copyToDisk(paths, foldersCreated, copied);
    // A false result from either branch skips finishCopy, so no row is written and no success
    // message is shown.
    if (complete)
        finishCopy(copied, figure);
}

bool TKopiowanieDanych::copyToDisk(const ArchivePaths& paths, bool foldersCreated, qint64& copied) {
    try {
        const qint64 freeOnArchive = freeKb(paths.archiveRoot);
        KatalogDlaArchiwum->setDirectory(
            paths.sameDrive ? paths.programRoot + QStringLiteral("Talz\\Archiwum") : paths.archiveFolder);
        selectAllFiles(*PlikiArchiwum);
        qint64 dataSize = 0;
        SumujRozmiarDanych(paths.programRoot, dataSize);
        RozmiarZbiorow = dataSize;
        if (!SprawdzMiejsceNaKopie(freeOnArchive, dataSize, paths.copyFolder, foldersCreated))
            return false;
        EtykietyKopiowania();
        // blocked holds a ButtonLock on Kopiuj until the try block is left, whether normally or by
        // an exception.
        ButtonLock blocked(*this, Kopiuj);
        paintLists();
        // The callback never stops the walk. An I/O error ends it through the catch below.
        forEachArchivedFile(*Pliki, [&](const QString& name) {
            PokazCoGdzieKopiuje(name, paths.programRoot, paths.copyFolder);
            showBanner(30, kCopyingBanner);
            KopiujPlikDoArchiwum(paths.archiveRoot, paths.programRoot, name, paths.archiveName,
                                 paths.sameDrive, copied, RozmiarZbiorow);
            hideBanner();
            return true;
        });
        PlikiArchiwum->refresh();
        return true;
    } catch (const tz::os::IoError&) {
        tz::forms::showMessage(QStringLiteral("NIEPEŁNA KOPIA PROGRAMU"));
        WyczyscPostep();
        return false;
    }
}

bool TKopiowanieDanych::copyToDiskettes(const ArchivePaths& paths, bool foldersCreated, qint64& copied,
                                        int& figure) {
    try {
        // Counting starts with the diskette already in the drive; changeDiskette raises the number
        // for each further one.
        NumerDyskietki = 1;
        Katalogi->setDirectory(Katalogi->directory());
        Filtr->setEnabled(false);
        EtykietyUsuwania();
        UsunArchiwumZDyskietki(paths.archiveRoot);
        UkryjEtykietyPostepu();
        const qint64 freeOnDiskette = freeKb(paths.archiveRoot);
        SumujRozmiarDanych(paths.programRoot, RozmiarZbiorow);
        if (!SprawdzMiejsceNaKopie(freeOnDiskette, RozmiarZbiorow, paths.copyFolder, foldersCreated))
            return false;
        ButtonLock blocked(*this, Kopiuj);
        paintLists();
        const bool done = forEachArchivedFile(*Pliki, [&](const QString& name) {
            const qint64 sizeKb = RozmiarPliku(paths.dataFolder + name) / 1024;
            // Asks for a new diskette when the file would leave under 1 kB: 100 kB free and a 100
            // kB file give 0. A false from changeDiskette stops the walk.
            if (freeKb(paths.archiveRoot) - sizeKb < 1 && !changeDiskette(paths, name, sizeKb))
                return false;
            showBanner(40, kCopyingBanner);
            EtykietyKopiowania();
            PokazCoGdzieKopiuje(name, paths.programRoot, paths.copyFolder);
            KopiujPlikNaDyskietke(paths.archiveRoot, paths.programRoot, name, copied, RozmiarZbiorow);
            hideBanner();
            return true;
        });
        if (!done)
            return false;
    } catch (const tz::os::IoError&) {
        tz::forms::showMessage(QStringLiteral("NIEPEŁNA KOPIA DANYCH PROGRAMU"));
        UstawDyskArchiwumKopii();
        WyczyscPostep();
        return false;
    }
    // Reached only when the walk was not stopped, so the stored figure is the number of the last
    // diskette asked for.
    figure = NumerDyskietki;
    return true;
}

// Returns true once a new diskette has been cleared and reads as ready. Returns false when the
// user declines or the file exceeds an emptied diskette.
bool TKopiowanieDanych::changeDiskette(const ArchivePaths& paths, const QString& name, qint64 sizeKb) {
    for (;;) {
        ++NumerDyskietki;
        const QString prompt = kDiskettePrompt + QString::number(NumerDyskietki);
        if (tz::forms::askYesNo(prompt, kCaption) != Answer::Yes)
            return false;
        try {
            EtykietyUsuwania();
            UsunArchiwumZDyskietki(paths.archiveRoot);
            EtykietyKopiowania();
            PokazCoGdzieKopiuje(name, paths.programRoot, paths.copyFolder);
            const qint64 freeOnDiskette = freeKb(paths.archiveRoot);
            Katalogi->setDirectory(paths.dataFolder);
            // Even an emptied diskette cannot take this file, so the copy stops instead of asking
            // again.
            if (freeOnDiskette - sizeKb < 1) {
                tz::forms::showMessage(
                    QStringLiteral("Plik przekracza pojemność dyskietki - kopia przerwana"));
                WyczyscPostep();
                return false;
            }
        } catch (const tz::os::IoError&) {
            // After an I/O error the same prompt is asked once more; No ends the copy.
            if (tz::forms::askYesNo(prompt, kCaption) != Answer::Yes) {
                WyczyscPostep();
                UstawDyskArchiwumKopii();
                return false;
            }
        }
        // A result of -1 sends the loop round to ask for the next number.
        if (tz::os::diskFree(paths.archiveRoot.at(0)) != -1)
            return true;
    }
}

// recordCopy runs only when the byte count equals RozmiarZbiorow, so a short copy writes no row.
void TKopiowanieDanych::finishCopy(qint64 copied, int figure) {
    // The restore relies on the row: the copy is reported made only once the row is on the disk.
    if (copied == RozmiarZbiorow && recordCopy(figure))
        tz::forms::showMessage(QStringLiteral("KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO"));
    else
        tz::forms::showMessage(QStringLiteral("NIEPEŁNA KOPIA DANYCH PROGRAMU"));
    UstawDyskArchiwumKopii();
    WyczyscPostep();
}

// On failure the error is shown and any pending edit or insert is cancelled, so the table is not
// left mid-edit.
bool TKopiowanieDanych::recordCopy(int figure) {
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    try {
        parameters.open();
        parameters.edit();
        parameters.setFieldValue("IleDyskietek", figure);
        // The field holds 32 bits; a larger total shows as the largest figure.
        parameters.setFieldValue("RozmiarDanych", static_cast<int>(tz::os::as32BitSize(RozmiarZbiorow)));
        parameters.post();
        // The flush after post puts the row on the disk, which finishCopy needs before it reports
        // success.
        parameters.flush();
        return true;
    } catch (const std::exception&) {
        showFailure(std::current_exception());
        if (parameters.state() == tz::db::DataSetState::Edit ||
            parameters.state() == tz::db::DataSetState::Insert)
            parameters.cancel();
        return false;
    }
}
