/*
 * Tests the side table TowaryRaport, which the purchases window creates and fills. The cases cover
 * creation with its fourteen-field layout and the Par1 record in Parametry.db, failed and repeated
 * creations, and copying the lines in view with their conversions and letter-based cuts. They also
 * cover replacement on each copy, a table that vanished before copying, and data on disk before
 * the program's messages. The fixture helpers read the side table and Parametry.db through cursors
 * of their own, and list the data folder and the banner text. Tests act inside inReview callbacks
 * and check files afterwards.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "platform/os/Drives.h"
#include "tests/app/purchases/TowaryFixture.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/DurabilityCheck.h"
#include "tests/support/MarkedBoxes.h"
#include "tests/support/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

using tz::db::FieldType;
using tz::db::Value;

class SideTableTest : public TowaryFixture {
protected:
    // The side table's rows in its file order, each field by name.
    QList<QMap<QString, Value>> sideRows() const {
        // The reader is a separate cursor, so reading never moves the window's own TowaryRaport
        // table.
        tz::db::Table reader;
        reader.setDatabaseName(dataPath());
        reader.setTableName(QStringLiteral("TowaryRaport.db"));
        reader.open();
        QList<QMap<QString, Value>> rows;
        for (reader.first(); !reader.eof(); reader.next()) {
            QMap<QString, Value> row;
            for (int i = 0; i < reader.fieldCount(); ++i)
                row.insert(reader.field(i).fieldName(), reader.field(i).value());
            rows << row;
        }
        return rows;
    }

    static bool par1() {
        // Par1 is read from the row the freshly opened cursor stands on, as a boolean.
        tz::db::Table reader;
        reader.setDatabaseName(kDatabaseName);
        reader.setTableName(QStringLiteral("Parametry.db"));
        reader.open();
        return reader.fieldByName("Par1").asBoolean();
    }

    QStringList dataFolderEntries() const {
        // Hidden entries are listed too, so a hidden leftover file would also show up.
        return QDir(dataPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    static QString banner() {
        // A banner that is not visible reads as "<hidden>", so tests compare one string in both
        // cases.
        return Towary->KopiowanieRekordow->isVisible() ? Towary->KopiowanieRekordow->text()
                                                       : QStringLiteral("<hidden>");
    }
};

TEST_F(SideTableTest, CreateMakesTheFourteenFieldTableInTheDataFolderAndRecordsIt) {
    // Precondition: the start has no side table recorded.
    ASSERT_FALSE(par1());
    inReview([&] {
        ASSERT_TRUE(Towary->TworzTablice->isEnabled());
        Towary->TworzTablice->click();
        EXPECT_EQ(messages.texts(), QStringList{"Tablica została utworzona"});
        EXPECT_FALSE(Towary->TworzTablice->isEnabled());
    });
    EXPECT_TRUE(par1());
    // Filtering on the name shows the final file and catches any temporary file beside it.
    EXPECT_EQ(dataFolderEntries().filter("TowaryRaport"), QStringList{"TowaryRaport.db"})
        << "no temporary file is left behind";

    struct Expected {
        const char* name;
        FieldType type;
        int size;
    };
    // Text fields carry their width; number and timestamp fields have size 0. The order is the
    // file's column order.
    const Expected layout[] = {
        {"SymbolDostawcy", FieldType::Alpha, 20}, {"Ilosc", FieldType::Number, 0},
        {"JednostkaMiary", FieldType::Alpha, 15}, {"CzyBylaFaktura", FieldType::Alpha, 5},
        {"CenaNetto", FieldType::Number, 0},      {"WartoscNetto", FieldType::Number, 0},
        {"VatTyp", FieldType::Alpha, 6},          {"CenaBrutto", FieldType::Number, 0},
        {"WartoscBrutto", FieldType::Number, 0},  {"CenaReferencyjna", FieldType::Number, 0},
        {"Grupa", FieldType::Alpha, 35},          {"JakaCenaRef", FieldType::Alpha, 8},
        {"Symbol", FieldType::Alpha, 40},         {"DataZakupu", FieldType::Timestamp, 0}};
    tz::db::Table reader;
    reader.setDatabaseName(dataPath());
    reader.setTableName(QStringLiteral("TowaryRaport"));
    reader.open();
    ASSERT_EQ(reader.fieldCount(), 14);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(layout[i].name);
        EXPECT_EQ(reader.field(i).fieldName(), layout[i].name);
        EXPECT_EQ(reader.field(i).dataType(), layout[i].type);
        EXPECT_EQ(reader.field(i).size(), layout[i].size);
    }
    // A newly created table holds no rows.
    EXPECT_TRUE(reader.isEmpty());
    reader.close();

    // The file is queried directly as SQLite, and its index entries in sqlite_master are counted.
    const auto indexes = queryStored(dataPath("TowaryRaport.db"),
                                     "SELECT count(*) AS n FROM sqlite_master WHERE type='index'");
    ASSERT_EQ(indexes.size(), 1);
    EXPECT_EQ(indexes[0].value("n").toInt(), 0) << "the side table has no index";
}

TEST_F(SideTableTest, AFailedCreateSaysSoKeepsTheButtonAndLeavesNoFileBehind) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // A folder under the test root that is mapped as drive d in the second case.
    const QString driveD = root.filePath("d");
    const Case cases[] = {
        {"a folder stands where the file goes", [&] { QDir().mkpath(dataPath("TowaryRaport.db")); }},
        {"the start-up drive has no data folder",
         [&] {
             // Drive d is mapped to an empty folder, and the window's system drive is set to it,
             // so the data folder is missing on that drive.
             QDir().mkpath(driveD);
             tz::os::DriveMap map = tz::os::drives();
             map.set(u'd', driveD);
             tz::os::setDrives(map);
             Towary->DyskSystemu->setDrive(u'd');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run one after another on the same fixture. The folder made by the first case
        // stays to the end, as the last check shows.
        c.arrange();
        messages.clear();
        inReview([&] {
            Towary->TworzTablice->click();
            EXPECT_EQ(messages.texts(), QStringList{"Błąd tworzenia tablicy "});
            EXPECT_TRUE(Towary->TworzTablice->isEnabled());
            EXPECT_FALSE(par1());
            messages.clear();
            // After a failed creation, Kopiuj reports the missing table and leaves
            // TableTowaryRaport inactive.
            Towary->Kopiuj->click();
            EXPECT_EQ(messages.texts(), QStringList{"Brak Tablicy Raportów"});
            EXPECT_FALSE(Towary->TableTowaryRaport->active());
        });
        // Neither failure may leave a .creating file.
        EXPECT_TRUE(dataFolderEntries().filter(".creating").isEmpty());
    }
    // The failed creation on drive d must not create any folder there.
    EXPECT_TRUE(QDir(driveD).isEmpty()) << "no folder is made on the drive";
    EXPECT_TRUE(QFileInfo(dataPath("TowaryRaport.db")).isDir());
}

TEST_F(SideTableTest, CopyWritesTheViewInItsOrderWithTheReportsConversions) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    const int b = addSupplier(QStringLiteral("BETA"));
    // This Symbol is 45 letters long, so the 40-wide Symbol field has to cut it.
    const QString symbol45 = QString(45, u'S');
    // The full line sets texts longer than their fields: VatTyp 10 letters into 6, Grupa 40 into
    // 35.
    addLine(a, {{"DataZakupu", Value::date(QDate(2010, 3, 5))},
                {"SymbolDostawcy", "ALFA"},
                {"Ilosc", 2.5},
                {"JednostkaMiary", "kg"},
                {"CzyBylaFaktura", true},
                {"CenaNetto", 1.25},
                {"WartoscNetto", 3.125},
                {"VatTyp", "1234567890"},
                {"CenaBrutto", 1.5},
                {"WartoscBrutto", 3.75},
                {"CenaReferencyjna", 1.0},
                {"Grupa", QString(40, u'G')},
                {"JakaCenaRef", "+"},
                {"Symbol", symbol45}});
    // Supplier a gets five lines in all, one of them undated; supplier b gets one line that must
    // not be copied.
    addLine(
        a, {{"DataZakupu", Value::date(QDate(2010, 3, 1))}, {"JakaCenaRef", "-"}, {"CzyBylaFaktura", false}});
    addLine(a, {{"DataZakupu", Value::date(QDate(2010, 3, 3))}, {"JakaCenaRef", "0"}});
    addLine(a, {{"DataZakupu", Value::date(QDate(2010, 3, 4))}});
    addLine(a, {{"JakaCenaRef", "X"}, {"Symbol", "BEZ DATY"}});
    addLine(b, {{"DataZakupu", Value::date(QDate(2010, 3, 2))}, {"Symbol", "INNY DOSTAWCA"}});

    inReview([&] {
        Towary->TworzTablice->click();
        // The supplier cursor moves to the first supplier, whose lines form the view; the five
        // copied rows show this is a.
        ModulDanych1->TableDostawcy->first();
        pickKind(WholePeriod);
        QStringList bannerAtFirstRow;
        // The hook captures the banner only at the first insert, which proves the wait text is
        // visible while rows are written.
        Towary->TableTowaryRaport->events().beforeInsert = [&](tz::db::Table&) {
            if (bannerAtFirstRow.isEmpty())
                bannerAtFirstRow << banner();
        };
        Towary->Kopiuj->click();
        // The hook is cleared so later inserts in the fixture no longer call it.
        Towary->TableTowaryRaport->events().beforeInsert = nullptr;
        EXPECT_EQ(bannerAtFirstRow, QStringList{"Czekaj  kopiuję"});
        EXPECT_EQ(banner(), "Skopiowałem 5 rekordów");
        // After copying, the window's Towary cursor stands at eof.
        EXPECT_TRUE(ModulDanych1->TableTowary->eof());
    });

    const QList<QMap<QString, Value>> rows = sideRows();
    ASSERT_EQ(rows.size(), 5) << "only the current supplier's lines";
    QList<Value> days, words, invoices;
    for (const auto& row : rows) {
        days << row["DataZakupu"];
        words << row["JakaCenaRef"];
        invoices << row["CzyBylaFaktura"];
    }
    // the order of the review grid: by supplier and date, a line without a date first
    EXPECT_EQ(days, (QList<Value>{Value(), Value::date(QDate(2010, 3, 1)), Value::date(QDate(2010, 3, 3)),
                                  Value::date(QDate(2010, 3, 4)), Value::date(QDate(2010, 3, 5))}));
    // JakaCenaRef is converted: "-" becomes "Niższa", "0" becomes "Równa", "+" becomes "Wyższa",
    // and "X" or a missing value becomes null. Traced by date: undated "X", 1 March "-", 3 March
    // "0", 4 March unset, 5 March "+".
    EXPECT_EQ(words, (QList<Value>{Value(), "Niższa", "Równa", Value(), "Wyższa"}));
    // CzyBylaFaktura true becomes "T"; false or unset becomes "F".
    EXPECT_EQ(invoices, (QList<Value>{"F", "F", "F", "F", "T"}));

    // The 5 March line is last in date order.
    const QMap<QString, Value>& full = rows[4];
    EXPECT_EQ(full["DataZakupu"].toDateTime(), QDateTime(QDate(2010, 3, 5), QTime(0, 0)));
    EXPECT_EQ(full["SymbolDostawcy"], "ALFA");
    EXPECT_EQ(full["Ilosc"], 2.5);
    EXPECT_EQ(full["JednostkaMiary"], "kg");
    EXPECT_EQ(full["CenaNetto"], 1.25);
    EXPECT_EQ(full["WartoscNetto"], 3.125);
    // VatTyp is cut to 6 letters, Grupa to 35 and Symbol to 40, matching the layout widths.
    EXPECT_EQ(full["VatTyp"], "123456");
    EXPECT_EQ(full["CenaBrutto"], 1.5);
    EXPECT_EQ(full["WartoscBrutto"], 3.75);
    EXPECT_EQ(full["CenaReferencyjna"], 1.0);
    EXPECT_EQ(full["Grupa"], QString(35, u'G'));
    EXPECT_EQ(full["Symbol"], symbol45.left(40));

    // The 4 March line set only its date: its empty numbers arrive as 0.0, but its empty Symbol
    // stays null.
    const QMap<QString, Value>& bare = rows[3];
    for (const char* number :
         {"Ilosc", "CenaNetto", "WartoscNetto", "CenaBrutto", "WartoscBrutto", "CenaReferencyjna"})
        EXPECT_EQ(bare[number], 0.0) << number << ": an empty number arrives as 0";
    EXPECT_TRUE(bare["Symbol"].isNull());
    // The undated line comes first.
    EXPECT_EQ(rows[0]["Symbol"], "BEZ DATY");
    // Only the creation message is logged; the copy reports through the banner, not a message box.
    EXPECT_TRUE(messages.texts() == QStringList{"Tablica została utworzona"})
        << messages.texts().join("\n").toStdString();
}

TEST_F(SideTableTest, EachCopyReplacesTheLastAndAnEmptyViewEmptiesTheTable) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    const int b = addSupplier(QStringLiteral("BETA"));
    addPurchase(a, {2025, 1, 15}, 1, 0, 0, QStringLiteral("ZIEMNIAKI"));
    addPurchase(a, {2025, 1, 10}, 1, 0, 0, QStringLiteral("CEBULA"));
    addPurchase(b, {2025, 1, 15}, 1, 0, 0, QStringLiteral("MARCHEW"));
    // the symbols in file order; the rows are numbered from 1 again at each copy
    const auto symbols = [&] {
        QStringList s;
        for (const auto& row : sideRows())
            s << row["Symbol"].toString();
        QStringList numbers;
        for (int i = 1; i <= s.size(); ++i)
            numbers << QString::number(i);
        const auto ids =
            queryStored(dataPath("TowaryRaport.db"), "SELECT group_concat(rowid, ',') AS ids FROM "
                                                     "(SELECT rowid FROM TowaryRaport ORDER BY rowid)");
        EXPECT_EQ(ids.value(0).value("ids").toString(), numbers.join(','));
        return s;
    };
    inReview([&] {
        Towary->TworzTablice->click();
        ModulDanych1->TableDostawcy->first();
        pickKind(WholePeriod);
        Towary->Kopiuj->click();
        EXPECT_EQ(symbols(), (QStringList{"CEBULA", "ZIEMNIAKI"}));
        EXPECT_TRUE(ModulDanych1->TableTowary->eof());
        // The window's cursor stays on the last copied line, ZIEMNIAKI, which is dated after
        // CEBULA.
        EXPECT_EQ(ModulDanych1->TableTowary->fieldValue("Symbol"), "ZIEMNIAKI") << "on the last line in view";

        // Item index 1 switches to all suppliers, and switching hides the banner.
        Towary->RadioGroupDlaDostawcow->setItemIndex(1);
        EXPECT_EQ(banner(), "<hidden>");
        pickKind(Today);
        Towary->Kopiuj->click();
        // Today's lines of both suppliers replace the previous copy, ordered by symbol.
        EXPECT_EQ(symbols(), (QStringList{"MARCHEW", "ZIEMNIAKI"})) << "all suppliers of the day, by symbol";
        EXPECT_EQ(banner(), "Skopiowałem 2 rekordów");

        Towary->RadioGroupDlaDostawcow->setItemIndex(0);
        pickKind(Yesterday);
        Towary->Kopiuj->click();
        // An empty view still copies: the table is emptied and the banner reports 0 records.
        EXPECT_EQ(symbols(), QStringList());
        EXPECT_EQ(banner(), "Skopiowałem 0 rekordów");
    });
}

TEST_F(SideTableTest, CopyOfAVanishedTableEndsWithTheEnginesErrorBeforeTouchingAnything) {
    const int a = addSupplier(QStringLiteral("ALFA"));
    addPurchase(a, {2025, 1, 15}, 1);
    inReview([&] {
        Towary->TworzTablice->click();
        // The file is removed while the window still treats the table as created.
        ASSERT_TRUE(QFile::remove(dataPath("TowaryRaport.db")));
        messages.clear();
        Towary->Kopiuj->click();
        // Exactly one error dialog appears, the banner is never shown, and the table stays
        // inactive.
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::ErrorDialog);
        EXPECT_EQ(banner(), "<hidden>");
        EXPECT_FALSE(Towary->TableTowaryRaport->active());
    });
    EXPECT_FALSE(QFileInfo::exists(dataPath("TowaryRaport.db"))) << "opening makes no new file";
}

// Texts are cut by letters, not by bytes; a second create over the open table is refused and keeps
// its rows, over the closed one it starts the table afresh.
TEST_F(SideTableTest, PolishTextsAreCutByLettersAndCreateOverTheTableOpenOrClosed) {
    // The supplier name and the texts use Polish letters, which take more than one byte each in
    // UTF-8.
    const int a = addSupplier(QStringLiteral("ŻABKA"));
    addLine(a, {{"DataZakupu", Value::date(QDate(2025, 1, 15))},
                {"SymbolDostawcy", "ŻÓŁTA-ŁĄKA-ŚWIĘTOKRZYSKA"},
                {"JednostkaMiary", "opakowanie źdźbeł"},
                {"VatTyp", "zwółęść"},
                {"Grupa", "Warzywa świeże, źródlane i łąkowe ąęćż"},
                {"Symbol", "ŹDŹBŁO ŻÓŁTEJ RZEŻUCHY Z ŁĄKI ŚWIĘTOKRZYSKIEJ"}});
    // The cuts count letters, not bytes. "ŻÓŁTA-ŁĄKA-ŚWIĘTOKRZ" is 20 letters for the 20-wide
    // field, and "opakowanie źdźb" is 10 + 1 + 4 = 15 letters for the 15-wide one.
    const auto expectCutTexts = [&] {
        const QList<QMap<QString, Value>> rows = sideRows();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0]["SymbolDostawcy"], "ŻÓŁTA-ŁĄKA-ŚWIĘTOKRZ");
        EXPECT_EQ(rows[0]["JednostkaMiary"], "opakowanie źdźb");
        EXPECT_EQ(rows[0]["VatTyp"], "zwółęś");
        EXPECT_EQ(rows[0]["Grupa"], "Warzywa świeże, źródlane i łąkowe ą");
        EXPECT_EQ(rows[0]["Symbol"], "ŹDŹBŁO ŻÓŁTEJ RZEŻUCHY Z ŁĄKI ŚWIĘTOKRZY");
    };
    inReview([&] {
        Towary->TworzTablice->click();
        pickKind(WholePeriod);
        Towary->Kopiuj->click();
        expectCutTexts();

        messages.clear();
        // The button is re-enabled by hand because a successful creation disables it; this allows
        // a create over the open table.
        Towary->TworzTablice->setEnabled(true);
        Towary->TworzTablice->click();
        // The refused create clears Par1, yet the open table keeps its rows and stays active.
        EXPECT_EQ(messages.texts(), QStringList{"Błąd tworzenia tablicy "});
        EXPECT_FALSE(par1());
        EXPECT_TRUE(Towary->TworzTablice->isEnabled());
        EXPECT_TRUE(Towary->TableTowaryRaport->active());
        expectCutTexts();
        messages.clear();
        Towary->Kopiuj->click();
        // Even with the table still active, Kopiuj now reports the missing table.
        EXPECT_EQ(messages.texts(), QStringList{"Brak Tablicy Raportów"});

        // Once the table is closed, a create succeeds and starts the table empty.
        Towary->TableTowaryRaport->close();
        messages.clear();
        Towary->TworzTablice->click();
        EXPECT_EQ(messages.texts(), QStringList{"Tablica została utworzona"});
        EXPECT_TRUE(par1());
        EXPECT_FALSE(Towary->TworzTablice->isEnabled());
        EXPECT_TRUE(sideRows().isEmpty());

        // A new copy writes the one line again, with the same cuts.
        Towary->Kopiuj->click();
        EXPECT_EQ(banner(), "Skopiowałem 1 rekordów");
        expectCutTexts();
    });
}

// A cut after the program says so keeps the new table, its flag in the parameters and the copy.
TEST_F(SideTableTest, TheTableAndTheCopyAreOnTheDiskBeforeTheProgramSaysSo) {
    // Outside the trace driver the test only asks expectDurableBefore about the two message texts.
    // Under it, the body below performs the actions the trace is taken from.
    if (!isTraceDriver())
        return expectDurableBefore({"Tablica została utworzona", "Skopiowałem"});
    const int a = addSupplier(QStringLiteral("ALFA"));
    addPurchase(a, {2025, 1, 15}, 1, 0, 0, QStringLiteral("ZIEMNIAKI"));
    addPurchase(a, {2025, 1, 10}, 1, 0, 0, QStringLiteral("CEBULA"));
    const MarkedBoxes marked;
    inReview([&] {
        // The trace mark comes before the first click, so the trace covers both the creation and
        // the copy.
        markTraceStart();
        Towary->TworzTablice->click();
        ModulDanych1->TableDostawcy->first();
        pickKind(WholePeriod);
        QCoreApplication::processEvents();
        Towary->Kopiuj->click();
        // The banner's final text is written into the trace after the copy.
        markTrace(banner());
    });
}
} // namespace
