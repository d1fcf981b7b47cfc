/*
 * Builds the program's windows and its data module into their global pointers, one after another,
 * and tears them down in reverse order. Each successful creation appends a closure to a file-local
 * list. startProgram runs the remaining start steps only after every object exists. On any
 * std::exception it shows the reason and calls shutDownProgram, which runs the closures last first
 * and so destroys only what was actually made.
 */
#include "app/shell/ProgramStart.h"

#include "app/archive/FileCopy.h"
#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/purchases/UsuwaniePrzypisanych_Towarow.h"
#include "app/registers/DostawcyTalz.h"
#include "app/registers/GrupyTowarowTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/ParametryTalz.h"
#include "app/registers/RestauracjeTalz.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/reports/Dostawcy_Druk.h"
#include "app/reports/TowaryPodstawoweWgGrup_Druk.h"
#include "app/reports/WartoscKupionychTowarow_Druk.h"
#include "app/reports/ZakupioneTowaryDruk1Talz.h"
#include "app/reports/ZakupioneTowaryDrukTalz.h"
#include "app/shell/MeniTalz.h"
#include "platform/forms/ErrorText.h"
#include "platform/forms/Messages.h"
#include "platform/os/CurrentFolder.h"

#include <QList>
#include <exception>
#include <functional>

namespace {

// How to forget each created object, in the order of creation.
QList<std::function<void()>> created;

// If new throws, nothing is appended, so the list only ever holds objects that exist. The closure
// captures the global pointer itself by reference, so running it both deletes the object and
// leaves the global null.
template <class T> void create(T*& instance) {
    instance = new T();
    created.append([&instance] {
        delete instance;
        instance = nullptr;
    });
}

void createAll() {
    create(Meni);
    create(Towary);
    create(ModulDanych1);
    create(Dostawcy);
    create(PrzypisywanieTowarow);
    create(TowaryPodstawowe);
    create(GrupyTowarow);
    create(KopiowanieDanych);
    create(OdtwarzanieDanych);
    create(Parametry);
    create(ZakupioneTowaryDruk);
    create(WartoscKupionychTowarowDruk);
    create(Restauracje);
    create(JednostkiMiarTalerzan);
    create(StawkiVatTalerzan);
    create(UsuwaniePrzypisanychTowarow);
    create(ZakupioneTowaryDruk1);
    create(TowaryPodstawoweWgGrupDruk);
    create(DostawcyDruk);
}

} // namespace

bool startProgram() {
    try {
        tz::os::standOnAMappedDrive();
        createAll();
        removeAbandonedCopies(KopiowanieDanych->archivePaths().dataFolder);
        // Comes after createAll because Towary is created before ModulDanych1.
        Towary->bindDataModule();
        TylkoDostawcyZZakupami = 0;
        SprawdzTabeleRaportu();
        Meni->move(Meni->x(), 0);
        Meni->move(0, 0);
        return true;
    } catch (const std::exception& e) {
        tz::forms::showFatalError(QStringLiteral("Nie można uruchomić programu Talerzan.\n\n") +
                                  tz::forms::errorText(e));
        shutDownProgram();
        return false;
    }
}

// Each closure is taken off the list before it runs, so a further call finds the list empty and
// does nothing.
void shutDownProgram() {
    while (!created.isEmpty())
        created.takeLast()();
}
