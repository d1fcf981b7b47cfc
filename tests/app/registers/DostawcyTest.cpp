/*
 * Exercises the supplier register window: adding, editing, saving, deleting, searching and sorting
 * suppliers, and the mode label that names the table's state. Most tests open the supplier and
 * restaurant tables as the main window would and call the window's click handlers directly. The
 * rest show the window modally through the main window's button and type into its edits inside the
 * hook. SetUp stores one restaurant, number 3, whose number and symbol a saved supplier copies.
 * Results are read back from the table, from the recorded message boxes and, for the two-program
 * and durability cases, from the stored file.
 */
#include "app/data/DataPaths.h"
#include "app/data/Modul_Danych1.h"
#include "app/registers/DostawcyTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/DataFileReader.h"
#include "tests/support/DataFileWriter.h"
#include "tests/support/DurabilityCheck.h"
#include "tests/support/UserGestures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

using tz::db::DataSetState;
using tz::db::Value;
using tz::forms::Answer;

const QString kBrowse = QStringLiteral("Przeglądanie(Browse)");
const QString kEdit = QStringLiteral("Poprawianie(Edycja)");
const QString kInsert = QStringLiteral("Wstawianie(Insert)");

class DostawcyTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // One restaurant numbered 3; once the table is reopened it is the current record, and
        // saved suppliers take their restaurant number and symbol from it.
        tz::db::Table& restaurants = *ModulDanych1->TableWlasciciel;
        restaurants.open();
        restaurants.append();
        restaurants.setFieldValue("NrKolejny", 3);
        restaurants.setFieldValue("Symbol", "BAR MLECZNY");
        restaurants.post();
        restaurants.close();
    }

    // Each supplier gets its symbol and a name built from it, e.g. "A" gives "A SP. Z O.O.", but
    // no supplier number. The table is closed at the end, so each test opens it again.
    void storeSuppliers(const QStringList& symbols) {
        suppliers().open();
        for (const QString& symbol : symbols) {
            suppliers().append();
            suppliers().setFieldValue("Symbol", symbol);
            suppliers().setFieldValue("Nazwa", symbol + QStringLiteral(" SP. Z O.O."));
            suppliers().post();
        }
        suppliers().close();
    }

    // What the main window does before it shows the window.
    void prepareLikeTheMainWindow() {
        suppliers().open();
        ModulDanych1->TableWlasciciel->open();
        suppliers().refresh();
    }

    // Shows the window through the main window's command and runs `inside` while it is up.
    void withWindowShown(const std::function<void()>& inside) {
        whenModalShown([&](QWidget* window) {
            // Makes the modal window the active one, so focus changes and typed keys reach its
            // edits.
            QApplication::setActiveWindow(window);
            inside();
        });
        Meni->SpeedButtonDostawcyClick(Meni->SpeedButtonDostawcy);
    }

    // Walks in the table's current index order and leaves the cursor at the end of the table.
    QStringList symbolsInOrder() {
        QStringList symbols;
        for (suppliers().first(); !suppliers().eof(); suppliers().next())
            symbols << suppliers().fieldValue("Symbol").toString();
        return symbols;
    }

    QString mode() const { return Dostawcy->LabelTrybPracy->text(); }
};

TEST_F(DostawcyTest, ANewSupplierGetsTheNextNumberAndTheCurrentRestaurant) {
    storeSuppliers({"A", "B", "C", "D", "E"});
    prepareLikeTheMainWindow();
    // Five suppliers are stored, so the count-plus-one rule gives the new one number 6.
    Dostawcy->BitBtnDodajClick(Dostawcy->BitBtnDodaj);
    suppliers().setFieldValue("Symbol", "NOWY");
    suppliers().setFieldValue("Nazwa", "NOWY DOSTAWCA");
    Dostawcy->BitBtnZapiszClick(Dostawcy->BitBtnZapisz);

    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(suppliers().state(), DataSetState::Browse);
    EXPECT_EQ(mode(), kBrowse);
    // Closing and reopening reads back what was stored rather than the record buffer.
    suppliers().close();
    suppliers().open();
    ASSERT_TRUE(suppliers().locate("Symbol", Value("NOWY")));
    EXPECT_EQ(suppliers().fieldValue("NrKolejnyDostawcy"), Value(6));
    EXPECT_EQ(suppliers().fieldValue("NrKolejnyWlasciciela"), Value(3));
    EXPECT_EQ(suppliers().fieldValue("SymbolWlasciciela"), Value("BAR MLECZNY"));
    EXPECT_EQ(suppliers().recordCount(), 6);
}

TEST_F(DostawcyTest, EachSaveOfAnEditedSupplierNumbersItAsTheCountPlusOne) {
    storeSuppliers({"A", "B", "C", "D", "E"});
    prepareLikeTheMainWindow();
    // Two saves of the same record both number it 5 + 1 = 6, since an edit does not grow the
    // count.
    for (const char* street : {"Polna 1", "Łąkowa 2"}) {
        ASSERT_TRUE(suppliers().locate("Symbol", Value("B")));
        suppliers().edit();
        suppliers().setFieldValue("Adres", street);
        Dostawcy->BitBtnZapiszClick(Dostawcy->BitBtnZapisz);
        EXPECT_EQ(suppliers().fieldValue("NrKolejnyDostawcy"), Value(6)) << street;
        EXPECT_EQ(suppliers().fieldValue("Adres"), Value(street));
    }
    EXPECT_EQ(suppliers().recordCount(), 5);
}

TEST_F(DostawcyTest, AnEmptyRestaurantFieldLeavesTheSuppliersCopyAsItWas) {
    storeSuppliers({"A"});
    prepareLikeTheMainWindow();
    tz::db::Table& restaurants = *ModulDanych1->TableWlasciciel;
    // Gives the supplier an old restaurant symbol, to see whether the next save overwrites it.
    suppliers().edit();
    suppliers().setFieldValue("SymbolWlasciciela", "STARY");
    suppliers().post();

    // the current restaurant has a number but no symbol: an edit keeps the old symbol
    restaurants.edit();
    // The restaurant keeps number 3 but loses its symbol; the save writes the number and keeps
    // "STARY".
    restaurants.setFieldValue("Symbol", Value());
    restaurants.post();
    suppliers().edit();
    suppliers().setFieldValue("Adres", "Polna 1");
    Dostawcy->BitBtnZapiszClick(Dostawcy->BitBtnZapisz);
    EXPECT_EQ(suppliers().fieldValue("SymbolWlasciciela"), Value("STARY"));
    EXPECT_EQ(suppliers().fieldValue("NrKolejnyWlasciciela"), Value(3));

    // no restaurant at all: a new supplier gets neither field
    restaurants.remove();
    ASSERT_TRUE(restaurants.isEmpty());
    // With no restaurant at all, the new supplier's number is still the count plus one: 1 + 1 = 2.
    Dostawcy->BitBtnDodajClick(Dostawcy->BitBtnDodaj);
    suppliers().setFieldValue("Symbol", "NOWY");
    suppliers().setFieldValue("Nazwa", "NOWY");
    Dostawcy->BitBtnZapiszClick(Dostawcy->BitBtnZapisz);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
    ASSERT_TRUE(suppliers().locate("Symbol", Value("NOWY")));
    EXPECT_TRUE(suppliers().fieldValue("SymbolWlasciciela").isNull());
    EXPECT_TRUE(suppliers().fieldValue("NrKolejnyWlasciciela").isNull());
    EXPECT_EQ(suppliers().fieldValue("NrKolejnyDostawcy"), Value(2));
}

TEST_F(DostawcyTest, SavingWhileOnlyBrowsingChangesNothing) {
    storeSuppliers({"A"});
    prepareLikeTheMainWindow();
    Dostawcy->BitBtnZapiszClick(Dostawcy->BitBtnZapisz);
    EXPECT_EQ(messages.texts(), QStringList{"Tablica dostawców nie jest w trybie wstawiania lub edycji"});
    // storeSuppliers never sets a number, so a null shows that the refused save wrote nothing.
    EXPECT_TRUE(suppliers().fieldValue("NrKolejnyDostawcy").isNull());
    EXPECT_EQ(mode(), kBrowse);
}

TEST_F(DostawcyTest, SavingWithoutSymbolOrNameCancelsThePendingChange) {
    const struct {
        bool newRow;
        const char* emptied;
    } cases[] = {{true, "Symbol"}, {true, "Nazwa"}, {false, "Symbol"}, {false, "Nazwa"}};
    storeSuppliers({"A"});
    prepareLikeTheMainWindow();
    for (const auto& c : cases) {
        messages.clear();
        if (c.newRow) {
            Dostawcy->BitBtnDodajClick(Dostawcy->BitBtnDodaj);
            suppliers().setFieldValue("Symbol", "NOWY");
            suppliers().setFieldValue("Nazwa", "NOWY");
        } else {
            suppliers().first();
            suppliers().edit();
            suppliers().setFieldValue("Adres", "Polna 1");
        }
        suppliers().setFieldValue(c.emptied, Value());
        Dostawcy->BitBtnZapiszClick(Dostawcy->BitBtnZapisz);

        const std::string label = std::string(c.newRow ? "new " : "edited ") + c.emptied;
        EXPECT_EQ(messages.texts(),
                  QStringList{"Wprowadzany Dostawca musi posiadać Nazwę i Nazwę Skróconą(Symbol)"})
            << label;
        EXPECT_EQ(suppliers().state(), DataSetState::Browse) << label;
        EXPECT_EQ(mode(), kBrowse) << label;
        // The insert is dropped and the edit discarded: one row remains, A is unchanged and Adres
        // is null again.
        EXPECT_EQ(suppliers().recordCount(), 1) << label;
        EXPECT_EQ(suppliers().fieldValue("Symbol"), Value("A")) << label;
        EXPECT_EQ(suppliers().fieldValue("Nazwa"), Value("A SP. Z O.O.")) << label;
        EXPECT_TRUE(suppliers().fieldValue("Adres").isNull()) << label;
    }
}

TEST_F(DostawcyTest, TheModeLabelFollowsEachHandler) {
    storeSuppliers({"A", "B"});
    prepareLikeTheMainWindow();
    TDostawcy& w = *Dostawcy;
    const struct {
        const char* step;
        std::function<void()> act;
        QString mode;
    } steps[] = {
        {"add", [&] { w.BitBtnDodajClick(w.BitBtnDodaj); }, kInsert},
        {"cancel", [&] { w.BitBtnAnulujClick(w.BitBtnAnuluj); }, kBrowse},
        {"a change handler while editing",
         [&] {
             suppliers().edit();
             w.DBEditNipChange(w.DBEditNip);
         },
         kEdit},
        {"first, the label taken before the move", [&] { w.BitBtnPierwszyClick(w.BitBtnPierwszy); }, kEdit},
        {"save outside editing", [&] { w.BitBtnZapiszClick(w.BitBtnZapisz); }, kBrowse},
        {"last", [&] { w.BitBtnOstatniClick(w.BitBtnOstatni); }, kBrowse},
        {"delete answered No", [&] { w.BitBtnUsunClick(w.BitBtnUsun); }, kBrowse},
        {"the table closed",
         [&] {
             suppliers().close();
             PokazTrybPracy();
         },
         QStringLiteral("?????")},
    };
    // Steps run in order on one table, each starting from the state the previous one left. The
    // edit made in the change-handler step is still pending when "first" runs.
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(mode(), s.mode) << s.step;
    }
}

TEST_F(DostawcyTest, LeavingTheSymbolEditCopiesItIntoTheNameOnlyWhileEditingWithTheBoxTicked) {
    // Text goes into the symbol edit, then focus moves to the address edit, and the copy happens
    // on that exit. Browsing with nothing typed never enters edit, so nothing is copied. Typing
    // "x" after "A" copies "Ax", which the name edit shows upper-cased as "AX". With the box
    // cleared, an insert leaves the name null.
    const struct {
        const char* label;
        bool ticked;
        bool add;
        const char* typed;
        Value name;
        const char* shown;
    } cases[] = {
        {"browsing, ticked", true, false, "", Value("A SP. Z O.O."), "A SP. Z O.O."},
        {"inserting, ticked", true, true, "Żabka", Value("Żabka"), "ŻABKA"},
        {"editing, ticked", true, false, "x", Value("Ax"), "AX"},
        {"inserting, cleared", false, true, "Żabka", Value(), ""},
        {"editing, cleared", false, false, "x", Value("A SP. Z O.O."), "A SP. Z O.O."},
    };
    storeSuppliers({"A"});
    for (const auto& c : cases) {
        withWindowShown([&] {
            TDostawcy& w = *Dostawcy;
            w.CheckBoxPrzepiszSymbolNazwa->setChecked(c.ticked);
            if (c.add)
                w.BitBtnDodajClick(w.BitBtnDodaj);
            w.DBEditSymbolDostawcy->setFocus();
            // Moves the cursor to the end without selecting, so the typed text is appended to the
            // current symbol.
            w.DBEditSymbolDostawcy->end(false);
            typeInto(w.DBEditSymbolDostawcy, QString::fromUtf8(c.typed));
            w.DBEditAdresDostawcy->setFocus();
            EXPECT_EQ(suppliers().fieldValue("Nazwa"), c.name) << c.label;
            EXPECT_EQ(w.DBEditNazwaDostawcy->text(), QString::fromUtf8(c.shown)) << c.label;
            // Cancel discards the change, so every case starts again from supplier "A" with its
            // stored name.
            w.BitBtnAnulujClick(w.BitBtnAnuluj);
        });
    }
}

TEST_F(DostawcyTest, SearchFindsTheFirstSymbolStartingWithTheTextCaseCounting) {
    // Matching is case-sensitive on the start of the symbol: "Ba" finds "Bar", not "BETA". With no
    // match, as for "be" or "X", the cursor stays on the first row, ALFA, and no message shows.
    const struct {
        const char* text;
        const char* found;
    } cases[] = {{"BE", "BETA"}, {"Ba", "Bar"}, {"G", "GAMMA"}, {"be", "ALFA"}, {"X", "ALFA"}};
    storeSuppliers({"ALFA", "BETA", "Bar", "GAMMA"});
    prepareLikeTheMainWindow();
    for (const auto& c : cases) {
        suppliers().first();
        Dostawcy->EditSzukaj->setText(c.text);
        Dostawcy->SzukajClick(Dostawcy->Szukaj);
        EXPECT_EQ(suppliers().fieldValue("Symbol"), Value(c.found)) << c.text;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(DostawcyTest, TheTwoTitlesSortAndTheNipTitleDoesNothing) {
    storeSuppliers({"C", "A", "B"});
    prepareLikeTheMainWindow();
    // A master source is set first, to check that the title clicks leave both the master source
    // and the master fields empty.
    suppliers().setMasterSource(ModulDanych1->DataSourceWlasciciel);
    const QList<tz::forms::GridColumn> columns = Dostawcy->DBGrid1->columns();
    ASSERT_EQ(columns.size(), 3);
    // Column 2, the Nip title, keeps the previous index and order. Column 0 sorts by NumerInd,
    // which gives the storing order C, A, B.
    const struct {
        int column;
        const char* index;
        QStringList order;
    } clicks[] = {
        {1, "SymbolInd", {"A", "B", "C"}},
        {2, "SymbolInd", {"A", "B", "C"}},
        {0, "NumerInd", {"C", "A", "B"}},
        {2, "NumerInd", {"C", "A", "B"}},
    };
    for (const auto& c : clicks) {
        Dostawcy->DBGrid1->onTitleClick(columns[c.column]);
        EXPECT_EQ(suppliers().indexName(), c.index) << columns[c.column].caption().toStdString();
        EXPECT_EQ(symbolsInOrder(), c.order) << columns[c.column].caption().toStdString();
        EXPECT_EQ(suppliers().masterSource(), nullptr);
        EXPECT_TRUE(suppliers().masterFields().isEmpty());
    }
    EXPECT_EQ(columns[0].caption(), "Nr");
    EXPECT_EQ(columns[1].caption(), "Nazwa skrócona dostawcy(symbol)");
    EXPECT_EQ(columns[2].caption(), "Nip");
}

TEST_F(DostawcyTest, DeleteAsksAndYesDeletesWhileNoCancelsThePendingChange) {
    storeSuppliers({"A", "B"});
    prepareLikeTheMainWindow();
    suppliers().first();
    suppliers().edit();
    suppliers().setFieldValue("Adres", "Polna 1");
    // Answering No keeps both rows and also discards the pending address edit.
    messages.answerNext(Answer::No);
    Dostawcy->BitBtnUsunClick(Dostawcy->BitBtnUsun);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::Question);
    EXPECT_EQ(messages.messages()[0].caption, "WYBIERZ");
    EXPECT_EQ(messages.messages()[0].text, "Usunąć zaznaczoną pozycję - Dostawcę");
    EXPECT_EQ(suppliers().recordCount(), 2);
    EXPECT_TRUE(suppliers().fieldValue("Adres").isNull());

    messages.answerNext(Answer::Yes);
    Dostawcy->BitBtnUsunClick(Dostawcy->BitBtnUsun);
    EXPECT_EQ(symbolsInOrder(), QStringList{"B"});
    EXPECT_EQ(mode(), kBrowse);
}

TEST_F(DostawcyTest, DeletingASupplierKeepsItsPurchaseLines) {
    storeSuppliers({"A"});
    prepareLikeTheMainWindow();
    // A separate table object on the same alias reads the purchase file apart from the window's
    // tables.
    tz::db::Table purchases;
    purchases.setDatabaseName(kAliasName);
    purchases.setTableName(QStringLiteral("Towary.DB"));
    purchases.open();
    purchases.append();
    purchases.setFieldValue("NumerDostawcy", suppliers().fieldValue("Numer"));
    purchases.setFieldValue("Symbol", "MLEKO");
    purchases.post();

    messages.answerNext(Answer::Yes);
    Dostawcy->BitBtnUsunClick(Dostawcy->BitBtnUsun);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(suppliers().isEmpty());
    // Refreshed so that the count reflects the file after the supplier is deleted.
    purchases.refresh();
    ASSERT_EQ(purchases.recordCount(), 1);
    EXPECT_EQ(purchases.fieldValue("Symbol"), Value("MLEKO"));
}

TEST_F(DostawcyTest, DeleteOnAnEmptyTableOnlySaysThereIsNothing) {
    prepareLikeTheMainWindow();
    // On an empty table the handler shows a plain message and asks no question.
    Dostawcy->BitBtnUsunClick(Dostawcy->BitBtnUsun);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::Plain);
    EXPECT_EQ(messages.messages()[0].text, "Brak pozycji do usunięcia");
    EXPECT_EQ(mode(), kBrowse);
}

TEST_F(DostawcyTest, EscCancelsThePendingChangeAndKeepsTheWindowOpen) {
    storeSuppliers({"A"});
    withWindowShown([&] {
        TDostawcy& w = *Dostawcy;
        w.DBEditAdresDostawcy->setFocus();
        // Typing puts the table in edit; Escape in the edit cancels it and leaves the window open.
        typeInto(w.DBEditAdresDostawcy, QStringLiteral("Łąkowa"));
        ASSERT_EQ(suppliers().state(), DataSetState::Edit);
        QTest::keyClick(w.DBEditAdresDostawcy, Qt::Key_Escape);
        EXPECT_EQ(suppliers().state(), DataSetState::Browse);
        EXPECT_TRUE(suppliers().fieldValue("Adres").isNull());
        EXPECT_TRUE(w.DBEditAdresDostawcy->text().isEmpty());
        EXPECT_EQ(mode(), kBrowse);
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_F(DostawcyTest, TheExitClosesBothTablesAndTheCloseBoxLeavesThemOpen) {
    storeSuppliers({"A"});
    // Inside the window the table is put into edit by code, which refreshes no label: only the main
    // window's call after the close shows it.
    const struct {
        bool exitButton;
        bool open;
        QString mode;
    } cases[] = {{true, false, QStringLiteral("?????")}, {false, true, kEdit}};
    for (const auto& c : cases) {
        withWindowShown([&] {
            // Sets the label while the table is browsing; the edit by code that follows does not
            // change it.
            PokazTrybPracy();
            suppliers().edit();
            if (c.exitButton)
                QTest::mouseClick(Dostawcy->BitBtnZamknij, Qt::LeftButton);
        });
        EXPECT_FALSE(Dostawcy->isVisible());
        EXPECT_EQ(suppliers().active(), c.open) << c.exitButton;
        EXPECT_EQ(ModulDanych1->TableWlasciciel->active(), c.open) << c.exitButton;
        EXPECT_EQ(mode(), c.mode) << c.exitButton;
    }
}

// Another program saves the supplier's address while this window edits it: the save here is refused
// and the window shows the other's address. Typed again, the address is saved, while the other
// program changes another supplier.
TEST_F(DostawcyTest, ASupplierAnotherProgramSavedMeanwhileIsToldAndShownAsStored) {
    storeSuppliers({"AGRO", "BETA"});
    prepareLikeTheMainWindow();
    const QString file = dataPath("Dostawcy.db");
    // Reads the stored file directly, AGRO then BETA; an unset address reads as "".
    const auto storedAddresses = [&] {
        QStringList addresses;
        for (const QVariantMap& row : queryStored(file, "SELECT Adres FROM Dostawcy ORDER BY Symbol"))
            addresses << row.value("Adres").toString();
        return addresses;
    };
    // Writes straight to the file, as another program would, without going through this window's
    // table.
    const auto otherSaves = [&](const char* symbol, const char* address) {
        changeStored(file, QString("UPDATE Dostawcy SET Adres='%1' WHERE Symbol='%2'").arg(address, symbol));
    };
    withWindowShown([&] {
        ASSERT_TRUE(suppliers().locate("Symbol", Value("AGRO")));
        retype(Dostawcy->DBEditAdresDostawcy, "Adres z B");
        // AGRO's stored row changes after this window started editing it, so the save below meets
        // a row changed under it.
        otherSaves("AGRO", "Adres z A");
        QTest::mouseClick(Dostawcy->BitBtnZapisz, Qt::LeftButton);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::ErrorDialog);
        EXPECT_EQ(messages.messages()[0].text,
                  "Nie można zapisać wiersza: zmienił go w międzyczasie inny program.\n"
                  "Plik: c:\\Talz\\Dane_bar\\Dostawcy.db");
        // The refused save leaves the table browsing with the stored address shown, and the file
        // still holds "Adres z A".
        EXPECT_EQ(suppliers().state(), DataSetState::Browse);
        EXPECT_EQ(Dostawcy->DBEditAdresDostawcy->text(), "Adres z A");
        EXPECT_EQ(storedAddresses(), QStringList({"Adres z A", ""}));

        messages.clear();
        retype(Dostawcy->DBEditAdresDostawcy, "Adres z B");
        // A change to another row, BETA, does not stop AGRO from being saved.
        otherSaves("BETA", "Polna 1");
        QTest::mouseClick(Dostawcy->BitBtnZapisz, Qt::LeftButton);
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join("\n").toStdString();
        EXPECT_EQ(suppliers().state(), DataSetState::Browse);
        EXPECT_EQ(Dostawcy->DBEditAdresDostawcy->text(), "Adres z B");
        QTest::mouseClick(Dostawcy->BitBtnZamknij, Qt::LeftButton);
    });
    EXPECT_EQ(storedAddresses(), QStringList({"Adres z B", "Polna 1"}));
}

// The save is done once control is back with the user: a cut then keeps the supplier.
TEST_F(DostawcyTest, ASavedSupplierIsOnTheDiskWhenControlComesBack) {
    // Outside the trace driver the test only names the "saved" mark; the driver run records the
    // trace up to it.
    if (!isTraceDriver())
        return expectDurableBefore({"saved"});
    storeSuppliers({"A", "B", "C"});
    prepareLikeTheMainWindow();
    markTraceStart();
    Dostawcy->BitBtnDodajClick(Dostawcy->BitBtnDodaj);
    suppliers().setFieldValue("Symbol", "NOWY");
    suppliers().setFieldValue("Nazwa", "NOWY DOSTAWCA");
    Dostawcy->BitBtnZapiszClick(Dostawcy->BitBtnZapisz);
    // Pending events run before the mark, so the mark stands for control being back with the user.
    QCoreApplication::processEvents();
    markTrace("saved");
}
} // namespace
