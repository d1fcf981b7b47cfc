/*
 * Restores the program's data folder from an archive folder on a disk, or from one diskette,
 * through the restore window. OdtworzClick reads the diskette figure and the size of a complete
 * copy from the parameters row, checks the chosen folder and sends the work to restoreFiles,
 * directly or through restoreFromDiskette. restoreFiles holds the live tables, stages every
 * archived file through the free routine OdtworzPlik, then puts all of them in place at once.
 * OdtworzPlik finds the restore under way only through the global OdtwarzanieDanych and m_staging,
 * so it works only while restoreFiles runs and that global points at this window. RozmiarZbiorow
 * carries the listed size to showResult.
 */
#include "app/archive/OdtwarzanieDanychTalz.h"

#include "app/archive/ButtonLock.h"
#include "app/archive/FileCopy.h"
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/StagedRestore.h"
#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/windows/WindowParts.h"
#include "platform/db/Errors.h"
#include "platform/forms/Messages.h"
#include "platform/os/DiskSpace.h"
#include "platform/os/Errors.h"

#include <QScopeGuard>

TOdtwarzanieDanych* OdtwarzanieDanych = nullptr;

namespace {

const QString kSuccess = QStringLiteral("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM ");

// Passed to every staged copy, so the block copy's free-space text and error title speak of a
// restore.
const CopyTexts kRestoreTexts{QStringLiteral("Wolnego miejsca na dysku jest :"),
                              QStringLiteral("Błąd odtwarzania")};

// The part of a path where an archive folder has "\Archiwum": 9 characters from `from`.
QString archiveMark(const QString& path, int from) {
    // mid returns fewer characters, or an empty string, when the path is shorter; in
    // "C:\Talz\Archiwum\x", from 7 gives "\Archiwum".
    return path.mid(from, 9);
}

} // namespace

TOdtwarzanieDanych::TOdtwarzanieDanych(QWidget* owner) : ArchiveWindow(owner) {
    setWindowTitle(QStringLiteral("ODTWARZANIE DANYCH TALERZANI"));
    LabelWybor_dysku_dlaOdtwarzania =
        boldHeading(QStringLiteral("Wybór dysku Archiwum do odtworzenia"), this);
    setTextColor(LabelWybor_dysku_dlaOdtwarzania, tz::forms::NamedColor::Navy);
    LabelDyskArchiwum->setText(QStringLiteral("Dysk z archiwum danych"));
    LabelKomunikat->setText(QStringLiteral("LabelKomunikat"));
    LabelOdtwarzam = boldHeading(QStringLiteral("Odtwarzam :"), this);
    LabelDo = boldHeading(QStringLiteral("Do :"), this);
    LabelOdtworzono = boldHeading(QStringLiteral("Odtworzono"), this);
    LabelOdtwarzanieWszystko = boldHeading(QStringLiteral("Odtwarzanie wszystkich danych"), this);
    Odtworz = new tz::forms::Button(QStringLiteral("&Odtwarzaj"), this);
    Odtworz->setHint(QStringLiteral("Odtwarzanie danych programu z wybranego archiwum(lewe okienka)"));
    Wyjscie->setHint(QStringLiteral("Zamkniecie formatki odtwarzania danych"));
    layOut(LabelWybor_dysku_dlaOdtwarzania, true,
           {LabelOdtwarzam, LabelDo, LabelOdtworzono, LabelOdtwarzanieWszystko}, Odtworz);

    DyskDlaArchiwum->onChange.bind(this, &TOdtwarzanieDanych::DyskDlaArchiwumChange);
    Odtworz->onClick.bind(this, &TOdtwarzanieDanych::OdtworzClick);
    Wyjscie->onClick.bind(this, &TOdtwarzanieDanych::WyjscieClick);
    // Run once by hand, so that the folder list and the free-space label match the initial drive
    // before any change.
    DyskDlaArchiwum->onChange(DyskDlaArchiwum);
}

void TOdtwarzanieDanych::DyskDlaArchiwumChange(QObject*) {
    KatalogDlaArchiwum->setDrive(DyskDlaArchiwum->drive());
    // Integer division drops the remainder: 1535 bytes free shows as 1 kB.
    LabelIleMiejsca->setText(QStringLiteral("Wolnego miejsca na dysku jest ") +
                             QString::number(tz::os::diskFree(DyskDlaArchiwum->drive()) / 1024) +
                             QStringLiteral(" kB"));
}

void TOdtwarzanieDanych::WyjscieClick(QObject*) {
    UstawDyskArchiwumOdtwarzania();
    close();
}

void TOdtwarzanieDanych::OdtworzClick(QObject*) {
    // Read before the files are replaced: the figures describe the last copy, not the archive
    // being read.
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    parameters.open();
    const int disketteFigure = parameters.fieldByName("IleDyskietek").asInteger();
    const qint64 expectedSize = parameters.fieldByName("RozmiarDanych").asInteger();
    parameters.close();
    ZamknijTabeleDanych();
    // Reset on each click, since the window can run several restores.
    LicznikZbiorow = 0;
    RozmiarZbiorow = 0;
    qint64 restored = 0;
    LabelIleMiejsca->show();
    Filtr->setEnabled(true);
    const ArchivePaths paths = archivePaths();
    if (!isArchiveFolder(paths)) {
        tz::forms::showMessage(QStringLiteral("TO NIE JEST KATALOG ARCHIWUM"));
        return;
    }
    Pliki->setDirectory(paths.dataFolder);
    if (paths.diskette) {
        if (!restoreFromDiskette(paths, disketteFigure, restored))
            return;
    } else {
        // The listed size is what showResult later compares with the bytes restored.
        selectAllFiles(*PlikiArchiwum);
        RozmiarZbiorow = selectedSize(*PlikiArchiwum);
        // The trailing backslash matters, because PokazCoGdzieOdtwarza joins this folder directly
        // to each file name.
        if (!restoreFiles(paths, PlikiArchiwum->directory() + u'\\', restored))
            return;
    }
    showResult(paths, expectedSize, restored);
}

bool TOdtwarzanieDanych::isArchiveFolder(const ArchivePaths& paths) const {
    const QString chosen = KatalogDlaArchiwum->directory();
    // On the program's drive, characters 7 to 15 of the chosen folder must read "\Archiwum", as in
    // "C:\Talz\Archiwum\x". On another disk, they are compared from position 2 with the archive
    // folder. Any diskette folder is accepted.
    if (paths.sameDrive)
        return archiveMark(chosen, 7) ==
               archiveMark(paths.programRoot + QStringLiteral("Talz\\Archiwum\\"), 7);
    if (!paths.diskette)
        return archiveMark(chosen, 2) == archiveMark(paths.archiveFolder, 2);
    return true;
}

bool TOdtwarzanieDanych::holdTables(StagedRestore& restore) {
    return forEachArchivedFile(*PlikiArchiwum, [&](const QString& name) {
        try {
            restore.hold(name);
            return true;
        } catch (const tz::db::EngineError& error) {
            // Only a lock held by another program becomes a message and false. Any other engine
            // error goes on to the caller.
            if (error.code() != tz::db::ErrFileLocked)
                throw;
            tz::forms::showMessage(
                QStringLiteral("Plik ") + name +
                QStringLiteral(" jest używany przez inny program - odtwarzanie przerwane"));
            return false;
        }
    });
}

bool TOdtwarzanieDanych::restoreFiles(const ArchivePaths& paths, const QString& sourceFolder,
                                      qint64& restored) {
    // Both folders are cleared before the StagedRestore exists and before any file is held.
    removeAbandonedCopies(paths.dataFolder);
    removeAbandonedCopies(sourceFolder);
    // Every way out gives the files back to their cursors, before any error is shown.
    StagedRestore restore(paths.dataFolder);
    if (!holdTables(restore))
        return false;
    showBanner(30, QStringLiteral("PROSZĘ CZEKAĆ - ODTWARZAM ZBIORY Z ARCHIWUM"));
    ButtonLock blocked(*this, Odtworz);
    paintLists();
    // The scope guard is declared after restore, so m_staging is cleared on every exit, including
    // exceptions, before restore is destroyed. staging() never points to a dead object.
    m_staging = &restore;
    const auto staged = qScopeGuard([this] { m_staging = nullptr; });
    // A failure while staging leaves this method as an exception. The destructor of restore then
    // releases the held files and removes the staged copies.
    forEachArchivedFile(*PlikiArchiwum, [&](const QString& name) {
        PokazCoGdzieOdtwarza(name, paths.programRoot, sourceFolder);
        OdtworzPlik(paths.programRoot, name, restored, RozmiarZbiorow);
        return true;
    });
    try {
        restore.putInPlace();
    } catch (const PartlyRestored& partly) {
        showFailure(partly.cause);
        tz::forms::showMessage(
            QStringLiteral("FOLDER DANYCH ODTWORZONY TYLKO CZĘŚCIOWO - PONÓW ODTWARZANIE DANYCH Z ARCHIWUM"));
        return false;
    }
    hideBanner();
    return true;
}

bool TOdtwarzanieDanych::restoreFromDiskette(const ArchivePaths& paths, int disketteFigure,
                                             qint64& restored) {
    // A figure of 0 means no complete diskette copy was recorded.
    if (disketteFigure == 0) {
        tz::forms::showMessage(
            QStringLiteral("PROBLEMY ODTWORZENIA DANYCH Z DYSKIETKI - ODTWÓRZ Z DYSKU TWARDEGO"));
        UstawDyskArchiwumOdtwarzania();
        return false;
    }
    // A copy spread over several diskettes is not restored from them.
    if (disketteFigure != 1)
        return true;
    for (;;) {
        RozmiarZbiorow = 0;
        restored = 0;
        // Counters are zeroed on each try, so bytes read before a failed read do not add up. Yes
        // retries the whole diskette, and No ends the restore.
        try {
            KatalogDlaArchiwum->setDirectory(paths.archiveFolder);
            selectAllFiles(*PlikiArchiwum);
            RozmiarZbiorow = selectedSize(*PlikiArchiwum);
            return restoreFiles(paths, paths.archiveFolder, restored);
        } catch (const tz::os::IoError&) {
            if (tz::forms::askYesNo(QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ "),
                                    QStringLiteral("ODTWARZAMY")) != tz::forms::Answer::Yes) {
                UstawDyskArchiwumOdtwarzania();
                return false;
            }
        }
    }
}

void TOdtwarzanieDanych::showResult(const ArchivePaths& paths, qint64 expectedSize, qint64 restored) {
    // A diskette is judged by the listed size against the recorded copy size, not by the bytes
    // restored.
    if (paths.diskette) {
        tz::forms::showMessage(
            RozmiarZbiorow == expectedSize ? kSuccess : QStringLiteral("NIEPEŁNE ODTWORZENIE DANYCH "));
        UstawDyskArchiwumOdtwarzania();
    } else if (restored == RozmiarZbiorow && restored != 0) {
        tz::forms::showMessage(kSuccess);
    } else if (restored == 0 && RozmiarZbiorow == 0) {
        tz::forms::showMessage(
            QStringLiteral("NIE MOZNA KOPIOWAĆ KATALOGÓW - KLIKNIJ DWA RAZY WYBRANY KATALOG"));
    } else if (restored != RozmiarZbiorow) {
        tz::forms::showMessage(QStringLiteral("NIEPEŁNE ODTWORZENIE DANYCH"));
    }
    clearProgress();
    UstawDyskArchiwumOdtwarzania();
}

// The file goes beside its live namesake; the restore puts every one in place once all are whole.
// The data folder under the program root is the one the restore under way was made for.
void OdtworzPlik(const QString&, const QString& fileName, qint64& restored, qint64 total) {
    TOdtwarzanieDanych& w = *OdtwarzanieDanych;
    w.staging()->stage(w, w.PlikiArchiwum->directory(), fileName, restored, total, kRestoreTexts);
}

void PokazCoGdzieOdtwarza(const QString& fileName, const QString& programRoot, const QString& archiveFolder) {
    TOdtwarzanieDanych& w = *OdtwarzanieDanych;
    // The source is shown as archive folder plus name, and the target as the program root, then
    // Talz\Dane_bar\, then the name.
    ArchiveWindow::setNow(w.LabelCoKopiuje, archiveFolder + fileName);
    ArchiveWindow::setNow(w.LabelGdzieKopiuje, programRoot + kArchiveDataFolder + fileName);
}

void UstawDyskArchiwumOdtwarzania() {
    TOdtwarzanieDanych& w = *OdtwarzanieDanych;
    // Only a warning: the restore or the closing goes ahead either way.
    if (!w.archiveOnProgramDrive())
        tz::forms::showMessage(QStringLiteral("ARCHIWUM NIE ZNAJDUJE SIĘ W KATALOGU \"") +
                               w.DyskDlaArchiwum->drive() + QStringLiteral(":\\Talz\\Archiwum\""));
}
