#include "app/archive/OdtwarzanieDanychTalz.h"

#include "app/archive/BlokadaPrzyciskow.h"
#include "app/archive/KopiaPliku.h"
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/windows/WindowParts.h"
#include "platform/db/Errors.h"
#include "platform/db/ExclusiveFile.h"
#include "platform/forms/Messages.h"
#include "platform/os/DiskSpace.h"
#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

TOdtwarzanieDanych* OdtwarzanieDanych = nullptr;

namespace {

const QString kSuccess = QStringLiteral("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM ");

const OpisKopii kRestoreTexts{QStringLiteral("Wolnego miejsca na dysku jest :"),
                              QStringLiteral("Błąd odtwarzania")};

bool isSqliteFile(const QString& dosPath) {
    QFile file(tz::os::resolveHostPath(dosPath));
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// The part of a path where an archive folder has "\Archiwum": 9 characters from `from`.
QString archiveMark(const QString& path, int from) {
    return path.mid(from, 9);
}

} // namespace

TOdtwarzanieDanych::TOdtwarzanieDanych(QWidget* owner) : TOknoArchiwum(owner) {
    setWindowTitle(QStringLiteral("ODTWARZANIE DANYCH TALERZANI"));
    LabelWybor_dysku_dlaOdtwarzania = naglowek(QStringLiteral("Wybór dysku Archiwum do odtworzenia"), this);
    setTextColor(LabelWybor_dysku_dlaOdtwarzania, tz::forms::NamedColor::Navy);
    LabelDyskArchiwum->setText(QStringLiteral("Dysk z archiwum danych"));
    LabelKomunikat->setText(QStringLiteral("LabelKomunikat"));
    LabelOdtwarzam = naglowek(QStringLiteral("Odtwarzam :"), this);
    LabelDo = naglowek(QStringLiteral("Do :"), this);
    LabelOdtworzono = naglowek(QStringLiteral("Odtworzono"), this);
    LabelOdtwarzanieWszystko = naglowek(QStringLiteral("Odtwarzanie wszystkich danych"), this);
    Odtworz = new tz::forms::Button(QStringLiteral("&Odtwarzaj"), this);
    Odtworz->setHint(QStringLiteral("Odtwarzanie danych programu z wybranego archiwum(lewe okienka)"));
    Wyjscie->setHint(QStringLiteral("Zamkniecie formatki odtwarzania danych"));
    rozmiesc(LabelWybor_dysku_dlaOdtwarzania, true,
             {LabelOdtwarzam, LabelDo, LabelOdtworzono, LabelOdtwarzanieWszystko}, Odtworz);

    DyskDlaArchiwum->onChange.bind(this, &TOdtwarzanieDanych::DyskDlaArchiwumChange);
    Odtworz->onClick.bind(this, &TOdtwarzanieDanych::OdtworzClick);
    Wyjscie->onClick.bind(this, &TOdtwarzanieDanych::WyjscieClick);
    DyskDlaArchiwum->onChange(DyskDlaArchiwum);
}

TOdtwarzanieDanych::~TOdtwarzanieDanych() = default;

tz::db::ExclusiveFile* TOdtwarzanieDanych::trzymana(const QString& name) const {
    const auto found = trzymane_.find(name);
    return found == trzymane_.end() ? nullptr : found->second.get();
}

void TOdtwarzanieDanych::DyskDlaArchiwumChange(QObject*) {
    KatalogDlaArchiwum->setDrive(DyskDlaArchiwum->drive());
    LabelIleMiejsca->setText(QStringLiteral("Wolnego miejsca na dysku jest ") +
                             QString::number(tz::os::diskFree(DyskDlaArchiwum->drive()) / 1024) +
                             QStringLiteral(" kB"));
}

void TOdtwarzanieDanych::WyjscieClick(QObject*) {
    UstawDyskArchiwumOdtwarzania();
    close();
}

void TOdtwarzanieDanych::OdtworzClick(QObject*) {
    tz::db::Table& parameters = *ModulDanych1->TableParametry;
    parameters.open();
    const int disketteFigure = parameters.fieldByName("IleDyskietek").asInteger();
    const qint64 expectedSize = parameters.fieldByName("RozmiarDanych").asInteger();
    parameters.close();
    ZamknijTabeleDanych();
    LicznikZbiorow = 0;
    RozmiarZbiorow = 0;
    qint64 restored = 0;
    LabelIleMiejsca->show();
    Filtr->setEnabled(true);
    const SciezkiArchiwum paths = sciezki();
    if (!czyKatalogArchiwum(paths)) {
        tz::forms::showMessage(QStringLiteral("TO NIE JEST KATALOG ARCHIWUM"));
        return;
    }
    Pliki->setDirectory(paths.FolderDanych);
    if (paths.Dyskietka) {
        if (!odtworzZDyskietki(paths, disketteFigure, restored))
            return;
    } else {
        zaznaczWszystkie(*PlikiArchiwum);
        RozmiarZbiorow = rozmiarZaznaczonych(*PlikiArchiwum);
        if (!odtworzPliki(paths, PlikiArchiwum->directory() + u'\\', restored))
            return;
    }
    pokazWynik(paths, expectedSize, restored);
}

bool TOdtwarzanieDanych::czyKatalogArchiwum(const SciezkiArchiwum& paths) const {
    const QString chosen = KatalogDlaArchiwum->directory();
    if (paths.TenSamDysk)
        return archiveMark(chosen, 7) ==
               archiveMark(paths.KatalogProgramu + QStringLiteral("Talz\\Archiwum\\"), 7);
    if (!paths.Dyskietka)
        return archiveMark(chosen, 2) == archiveMark(paths.FolderArchiwum, 2);
    return true;
}

bool TOdtwarzanieDanych::zajmijTabele(const SciezkiArchiwum& paths, const QString& sourceFolder) {
    trzymane_.clear();
    for (int i = 0; i < PlikiArchiwum->count(); ++i) {
        const QString name = PlikiArchiwum->fileName(i);
        if (CzyPlikRoboczy(name))
            continue;
        const QString live = tz::forms::inFolder(paths.FolderDanych, name);
        const QString liveHost = tz::os::resolveHostPath(live);
        if (!QFileInfo(liveHost).isFile() ||
            !(isSqliteFile(tz::forms::inFolder(sourceFolder, name)) || isSqliteFile(live)))
            continue;
        try {
            trzymane_.emplace(name, std::make_unique<tz::db::ExclusiveFile>(liveHost));
        } catch (const tz::db::EngineError& error) {
            if (error.code() != tz::db::ErrFileLocked)
                throw;
            trzymane_.clear();
            tz::forms::showMessage(
                QStringLiteral("Plik ") + name +
                QStringLiteral(" jest używany przez inny program - odtwarzanie przerwane"));
            return false;
        }
    }
    return true;
}

bool TOdtwarzanieDanych::odtworzPliki(const SciezkiArchiwum& paths, const QString& sourceFolder,
                                      qint64& restored) {
    usunPorzuconeKopie(paths.FolderDanych);
    usunPorzuconeKopie(sourceFolder);
    if (!zajmijTabele(paths, sourceFolder))
        return false;
    // Every way out gives the tables back to their cursors, before any error is shown.
    const auto giveBack = qScopeGuard([this] { trzymane_.clear(); });
    pokazKomunikat(30, QStringLiteral("PROSZĘ CZEKAĆ - ODTWARZAM ZBIORY Z ARCHIWUM"));
    BlokadaPrzyciskow blocked(*this, Odtworz);
    pokazListy();
    for (int i = 0; i < PlikiArchiwum->count(); ++i) {
        const QString name = PlikiArchiwum->fileName(i);
        if (CzyPlikRoboczy(name))
            continue;
        PokazCoGdzieOdtwarza(name, paths.KatalogProgramu, sourceFolder);
        OdtworzPlik(paths.KatalogProgramu, name, restored, RozmiarZbiorow);
    }
    ukryjKomunikat();
    return true;
}

bool TOdtwarzanieDanych::odtworzZDyskietki(const SciezkiArchiwum& paths, int disketteFigure,
                                           qint64& restored) {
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
        try {
            KatalogDlaArchiwum->setDirectory(paths.FolderArchiwum);
            zaznaczWszystkie(*PlikiArchiwum);
            RozmiarZbiorow = rozmiarZaznaczonych(*PlikiArchiwum);
            return odtworzPliki(paths, paths.FolderArchiwum, restored);
        } catch (const tz::os::IoError&) {
            if (tz::forms::askYesNo(QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ "),
                                    QStringLiteral("ODTWARZAMY")) != tz::forms::Answer::Yes) {
                UstawDyskArchiwumOdtwarzania();
                return false;
            }
        }
    }
}

void TOdtwarzanieDanych::pokazWynik(const SciezkiArchiwum& paths, qint64 expectedSize, qint64 restored) {
    if (paths.Dyskietka) {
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
    wyczyscPostep();
    UstawDyskArchiwumOdtwarzania();
}

void OdtworzPlik(const QString& SciezkaProgramu, const QString& NazwaPliku, qint64& Odtworzono,
                 qint64 Razem) {
    TOdtwarzanieDanych& w = *OdtwarzanieDanych;
    const QString source = w.PlikiArchiwum->directory();
    const QString target = SciezkaProgramu + kArchiveDataFolder;
    tz::db::ExclusiveFile* held = w.trzymana(NazwaPliku);
    if (held && held->isTable() && isSqliteFile(tz::forms::inFolder(source, NazwaPliku)))
        odtworzTabeleNaMiejscu(w, source, target, NazwaPliku, *held, Odtworzono, Razem, kRestoreTexts);
    else
        kopiujPlikBlokami(w, source, target, NazwaPliku, Odtworzono, Razem, kRestoreTexts, held);
}

void PokazCoGdzieOdtwarza(const QString& NazwaPliku, const QString& SciezkaProgramu,
                          const QString& FolderArchiwum) {
    TOdtwarzanieDanych& w = *OdtwarzanieDanych;
    TOknoArchiwum::ustaw(w.LabelCoKopiuje, FolderArchiwum + NazwaPliku);
    TOknoArchiwum::ustaw(w.LabelGdzieKopiuje, SciezkaProgramu + kArchiveDataFolder + NazwaPliku);
}

void UstawDyskArchiwumOdtwarzania() {
    TOdtwarzanieDanych& w = *OdtwarzanieDanych;
    if (!w.archiwumNaDyskuProgramu())
        tz::forms::showMessage(QStringLiteral("ARCHIWUM NIE ZNAJDUJE SIĘ W KATALOGU \"") +
                               w.DyskDlaArchiwum->drive() + QStringLiteral(":\\Talz\\Archiwum\""));
}
