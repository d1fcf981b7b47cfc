#include "app/archive/OdtwarzanieDanychTalz.h"

#include "app/archive/BlokadaPrzyciskow.h"
#include "app/archive/KopiaPliku.h"
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "platform/forms/Messages.h"
#include "platform/os/DiskSpace.h"
#include "platform/os/Errors.h"

TOdtwarzanieDanych* OdtwarzanieDanych = nullptr;

namespace {

const QString kSuccess = QStringLiteral("ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM ");

// The part of a path where an archive folder has "\Archiwum": 9 characters from `from`.
QString archiveMark(const QString& path, int from) {
    return path.mid(from, 9);
}

} // namespace

TOdtwarzanieDanych::TOdtwarzanieDanych(QWidget* owner) : TOknoArchiwum(owner) {
    setWindowTitle(QStringLiteral("ODTWARZANIE DANYCH TALERZANI"));
    LabelWybor_dysku_dlaOdtwarzania = naglowek(QStringLiteral("Wybór dysku Archiwum do odtworzenia"), this);
    granatowy(LabelWybor_dysku_dlaOdtwarzania);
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
        odtworzPliki(paths, PlikiArchiwum->directory() + u'\\', restored);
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

void TOdtwarzanieDanych::odtworzPliki(const SciezkiArchiwum& paths, const QString& sourceFolder,
                                      qint64& restored) {
    pokazKomunikat(30, QStringLiteral("PROSZĘ CZEKAĆ - ODTWARZAM ZBIORY Z ARCHIWUM"));
    BlokadaPrzyciskow blocked(*this, Odtworz);
    for (int i = 0; i < PlikiArchiwum->count(); ++i) {
        const QString name = PlikiArchiwum->fileName(i);
        PokazCoGdzieOdtwarza(name, paths.KatalogProgramu, sourceFolder);
        OdtworzPlik(paths.KatalogProgramu, name, restored, RozmiarZbiorow);
    }
    ukryjKomunikat();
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
            odtworzPliki(paths, paths.FolderArchiwum, restored);
            return true;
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
    kopiujPlikBlokami(
        w, w.PlikiArchiwum->directory(), SciezkaProgramu + QStringLiteral("Talz\\Dane_bar\\"), NazwaPliku,
        Odtworzono, Razem,
        {QStringLiteral("Wolnego miejsca na dysku jest :"), QStringLiteral("Błąd odtwarzania")});
}

void PokazCoGdzieOdtwarza(const QString& NazwaPliku, const QString& SciezkaProgramu,
                          const QString& FolderArchiwum) {
    TOdtwarzanieDanych& w = *OdtwarzanieDanych;
    TOknoArchiwum::ustaw(w.LabelCoKopiuje, FolderArchiwum + NazwaPliku);
    TOknoArchiwum::ustaw(w.LabelGdzieKopiuje,
                         SciezkaProgramu + QStringLiteral("Talz\\Dane_bar\\") + NazwaPliku);
}

void UstawDyskArchiwumOdtwarzania() {
    TOdtwarzanieDanych& w = *OdtwarzanieDanych;
    if (!w.archiwumNaDyskuProgramu())
        tz::forms::showMessage(QStringLiteral("ARCHIWUM NIE ZNAJDUJE SIĘ W KATALOGU \"") +
                               w.DyskDlaArchiwum->drive() + QStringLiteral(":\\Talz\\Archiwum\""));
}
