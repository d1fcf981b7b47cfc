#include "app/archive/KopiowanieDanychTalz.h"
#include "app/archive/OdtwarzanieDanychTalz.h"
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/purchases/TowaryTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/archive/ArchiveFixture.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/support/DataFileReader.h"

#include <QApplication>
#include <QDir>
#include <sqlite3.h>

namespace {

using tz::db::Value;

constexpr const char* kRangeIndex = "tz_DataZakupu";

struct IndexCase {
    const char* name;
    bool archived; // the engine's date index is in the archived purchase file
    bool live;     // and in the live one that the restore writes over
};

// A data folder archived and then changed, restored over the live files while the program runs: the
// windows then show the archived lines through the engine's date index, whichever of the two
// files held it, and nothing of the changes made after the copy.
class RestoredRangeIndexTest : public ArchiveFixture, public ::testing::WithParamInterface<IndexCase> {
protected:
    const QDate today{2004, 3, 1}, before{2004, 2, 27};

    QString towary() const { return dataPath("Towary.DB"); }
    bool hasRangeIndex() const { return storedIndexes(towary()).contains(kRangeIndex); }

    // The index made or dropped by a plain SQLite client, with the program's cursors on it closed.
    void setRangeIndex(bool present) {
        ZamknijTabeleDanych();
        QApplication::processEvents();
        const QByteArray sql = present ? QByteArray("CREATE INDEX IF NOT EXISTS tz_DataZakupu ON "
                                                    "Towary(DataZakupu)")
                                       : QByteArray("DROP INDEX IF EXISTS tz_DataZakupu");
        sqlite3* db = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(QFile::encodeName(towary()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
        ASSERT_EQ(hasRangeIndex(), present);
    }

    static int addSupplier(const QString& symbol) {
        tz::db::Table& s = suppliers();
        s.open();
        s.append();
        s.setFieldValue("Symbol", symbol);
        s.post();
        return s.fieldByName("Numer").asInteger();
    }
    static void addLine(int supplier, const QDate& day, const QString& symbol) {
        tz::db::Table& p = purchases();
        p.open();
        p.append();
        p.setFieldValue("NumerDostawcy", supplier);
        p.setFieldValue("DataZakupu", Value::date(day));
        p.setFieldValue("Symbol", symbol);
        p.post();
        p.flush();
    }

    static QStringList symbolsInView() {
        QStringList symbols;
        tz::db::Table& p = purchases();
        for (p.first(); !p.eof(); p.next())
            symbols << p.fieldValue("Symbol").toString();
        return symbols;
    }

    // The lines of the supplier's day in the entry window, sorted, and whether its indicator tells of
    // purchases recorded that day.
    QPair<QStringList, bool> entryDay(const QString& supplier, const QDate& day) {
        QPair<QStringList, bool> seen;
        whenModalShown([&](QWidget*) {
            PrzypisywanieTowarow->repaint();
            QApplication::processEvents();
            EXPECT_TRUE(suppliers().locate("Symbol", Value(supplier)));
            PrzypisywanieTowarow->Calendar1->setDate(day);
            seen.first = symbolsInView();
            seen.first.sort();
            seen.second = !PrzypisywanieTowarow->BitBtn1InformacjaCzyByloPrzepisywanie->isHidden();
        });
        Meni->SpeedButtonPowiazaniaClick(nullptr);
        return seen;
    }

    // The lines of every supplier in the review window for a period kind.
    static QStringList reviewed(PeriodKind kind) {
        QStringList symbols;
        whenModalShown([&](QWidget*) {
            Towary->RadioGroupDlaDostawcow->setItemIndex(1);
            Towary->ComboBoxWybierzOkres->setItemIndex(kind);
            Towary->ComboBoxWybierzOkres->onClick(Towary->ComboBoxWybierzOkres);
            symbols = symbolsInView();
            symbols.sort();
        });
        Meni->SpeedButtonTowaryDostawcyClick(Meni);
        return symbols;
    }
};

TEST_P(RestoredRangeIndexTest, TheWindowsShowTheRestoredLinesAndTheIndexIsThereAfterwards) {
    ASSERT_TRUE(hasRangeIndex()) << "a new data folder has it";
    const int alfa = addSupplier("ALFA");
    addLine(alfa, today, "ARCH-1");
    addLine(alfa, before, "ARCH-2");
    setRangeIndex(GetParam().archived);
    messages.clear();
    ArchiveFixture::copyTo(u'c');
    ASSERT_EQ(messages.texts(), QStringList{"KOPIA DANYCH PROGRAMU WYKONANA PRAWIDŁOWO"});

    addLine(alfa, today, "NOWY-ALFA");
    addLine(addSupplier("BETA"), today, "NOWY-BETA");
    setRangeIndex(GetParam().live);
    // the engine reads the live file through its index, or makes one, before the restore
    EXPECT_EQ(reviewed(ThisMonth), (QStringList{"ARCH-1", "NOWY-ALFA", "NOWY-BETA"}));
    EXPECT_EQ(entryDay("ALFA", today), qMakePair(QStringList{"ARCH-1", "NOWY-ALFA"}, true));

    restoreFromTheArchive();
    EXPECT_EQ(messages.texts(), QStringList{"ODTWARZANIE DANYCH ZAKOŃCZONE SUKCESEM "});
    EXPECT_EQ(hasRangeIndex(), GetParam().archived) << "the archived file as it was";
    EXPECT_EQ(entryDay("ALFA", today), qMakePair(QStringList{"ARCH-1"}, true));
    EXPECT_EQ(entryDay("ALFA", before), qMakePair(QStringList{"ARCH-2"}, true));
    EXPECT_EQ(entryDay("ALFA", today.addDays(1)), qMakePair(QStringList(), false));
    EXPECT_EQ(reviewed(ThisMonth), QStringList{"ARCH-1"});
    EXPECT_EQ(reviewed(WholePeriod), (QStringList{"ARCH-1", "ARCH-2"}));
    EXPECT_FALSE(suppliers().locate("Symbol", Value("BETA"))) << "a supplier added after the copy";
    EXPECT_TRUE(hasRangeIndex());
    EXPECT_EQ(checkIntegrity(towary()), "ok");
}

INSTANTIATE_TEST_SUITE_P(Folders, RestoredRangeIndexTest,
                         ::testing::Values(IndexCase{"BothWithTheIndex", true, true},
                                           IndexCase{"ArchiveWithoutTheIndex", false, true},
                                           IndexCase{"LiveFolderWithoutTheIndex", true, false},
                                           IndexCase{"NeitherWithTheIndex", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
