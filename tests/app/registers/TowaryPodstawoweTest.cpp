/*
 * Tests the basic goods window against goods() and groups(), whose goods are shown as the detail
 * of the current group through groups' Numer. The fixture fixes today's date so DataDodania can be
 * compared, and addGroup posts a group before its goods so they can copy its Numer and name. Tests
 * call the window's click handlers directly and check the table state, field values, messages and
 * the rows read back with shownGoods or a separate Table on the data file. They cover numbering on
 * add, what the save copies from the VAT box, deletion, prefix searches, title-click sorting,
 * renumbering, which tables the exit closes, and Esc in modeless and modal showing.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PrzypisywanieTowarowTalz.h"
#include "app/registers/JednostkiMiar_Talerzan.h"
#include "app/registers/StawkiVat_Talerzan.h"
#include "app/registers/TowaryPodstawoweTalz.h"
#include "app/shell/MeniTalz.h"
#include "tests/app/support/ModalWindows.h"
#include "tests/app/support/ProgramFixture.h"
#include "tests/support/FixedToday.h"

#include <QTest>

namespace {

using tz::db::Table;
using tz::db::Value;
using tz::forms::Answer;

// A null nrKol lets renumbering be tested on a good that has no number yet.
struct Good {
    const char* symbol;
    Value nrKol;
};

class TowaryPodstawoweTest : public ProgramFixture {
protected:
    // Every DataDodania the window writes is expected to be this date.
    const FixedToday m_today{QDate(2026, 3, 14)};

    void SetUp() override {
        ProgramFixture::SetUp();
        groups().open();
        goods().open();
    }

    static TTowaryPodstawowe& window() { return *TowaryPodstawowe; }

    // A group with its goods, left current.
    void addGroup(const QString& name, const QList<Good>& members = {}) {
        groups().append();
        groups().setFieldValue("Grupa", name);
        groups().post();
        for (const Good& g : members) {
            goods().append();
            goods().setFieldValue("NumerGrupy", groups().fieldValue("Numer"));
            goods().setFieldValue("Grupa", name);
            goods().setFieldValue("Symbol", g.symbol);
            goods().setFieldValue("Nazwa", g.symbol);
            goods().setFieldValue("NrKol", g.nrKol);
            goods().post();
        }
        goods().first();
    }

    // Symbol and NrKol of the current group's goods in the current order.
    QStringList shownGoods() {
        // Walks from first to eof, so callers that need a current row afterwards must move the
        // cursor again; a null NrKol shows as "-".
        QStringList shown;
        for (goods().first(); !goods().eof(); goods().next())
            shown << goods().fieldByName("Symbol").asString() + " " +
                         (goods().fieldValue("NrKol").isNull() ? QString("-")
                                                               : goods().fieldByName("NrKol").asString());
        return shown;
    }

    void typeSymbolAndName(const QString& symbol, const QString& name) {
        goods().setFieldValue("Symbol", symbol);
        goods().setFieldValue("Nazwa", name);
    }

    void clickTitle(const QString& title) {
        // Clicks every column whose caption equals the title exactly; a title matching no caption
        // does nothing.
        for (const tz::forms::GridColumn& column : window().DBGrid1->columns())
            if (column.caption() == title)
                window().DBGrid1->onTitleClick(column);
    }
};

// Add numbers the good by the group's record count plus one: goods numbered 1, 2 and 4 give 4; the
// boxes show 7 and 1kg while VatTyp itself stays null until a save copies the box.
TEST_F(TowaryPodstawoweTest, AddNumbersTheNewGoodAfterTheGroupsRecordCount) {
    const struct {
        QList<Good> members;
        int expected;
    } cases[] = {{{}, 1}, {{{"A", 1}, {"B", 2}, {"C", 4}}, 4}};
    for (const auto& c : cases) {
        addGroup("G" + QString::number(c.expected), c.members);
        window().BitBtnDodajClick(nullptr);
        EXPECT_EQ(goods().state(), tz::db::DataSetState::Insert);
        EXPECT_EQ(goods().fieldValue("NrKol"), Value(c.expected));
        EXPECT_EQ(goods().fieldValue("NumerGrupy"), groups().fieldValue("Numer"));
        EXPECT_EQ(goods().fieldValue("Grupa"), groups().fieldValue("Grupa"));
        EXPECT_EQ(goods().fieldValue("DataDodania"), Value::date(QDate(2026, 3, 14)));
        EXPECT_EQ(window().DBComboBoxVatTyp->text(), "7");
        EXPECT_EQ(window().DBComboBoxJednostkaMiary->text(), "1kg");
        EXPECT_TRUE(goods().fieldValue("VatTyp").isNull());
        goods().cancel();
    }
}

// Without a group Add only shows a message and starts no row.
TEST_F(TowaryPodstawoweTest, AddWithoutAGroupOnlyTellsSo) {
    window().BitBtnDodajClick(nullptr);
    EXPECT_EQ(messages.texts(), QStringList{"Brak grupy towarów"});
    EXPECT_EQ(goods().state(), tz::db::DataSetState::Browse);
    EXPECT_EQ(goods().recordCount(), 0);
}

// The save copies the VAT box text into VatTyp and adds that rate to the net price: 10 with 22
// gives 12.2.
TEST_F(TowaryPodstawoweTest, SaveTakesTheMarkFromTheBoxAndStoresTheGrossPrice) {
    addGroup("Nabiał");
    window().BitBtnDodajClick(nullptr);
    typeSymbolAndName("MLEKO", "MLEKO 2%");
    goods().setFieldValue("CenaNetto", 10.0);
    window().DBComboBoxVatTyp->setText("22");
    window().BitBtnZapiszClick(nullptr);
    EXPECT_EQ(goods().state(), tz::db::DataSetState::Browse);
    // A separate Table reads the file, so only what the save posted is seen.
    Table stored;
    stored.setDatabaseName(dataPath());
    stored.setTableName("TowaryPodstawowe.db");
    stored.open();
    ASSERT_EQ(stored.recordCount(), 1);
    EXPECT_EQ(stored.fieldValue("VatTyp"), Value("22"));
    EXPECT_EQ(stored.fieldValue("CenaBrutto"), Value(12.2));
    EXPECT_EQ(stored.fieldValue("NrKol"), Value(1));
    EXPECT_TRUE(stored.fieldValue("JednostkaMiary").isNull());
}

// A row appended in the grid, without Add, gets its group fields and date on save, and NrKol 1
// only when the group had no goods; an emptied VAT box stores an empty VatTyp and no gross price.
TEST_F(TowaryPodstawoweTest, SaveOfAGridRowFillsAnEmptyGroupAndNumbersItOnlyInAnEmptyGroup) {
    const struct {
        QList<Good> members;
        Value nrKol;
    } cases[] = {{{}, Value(1)}, {{{"A", 1}}, Value()}};
    int n = 0;
    for (const auto& c : cases) {
        addGroup("Grupa" + QString::number(++n), c.members);
        window().DBComboBoxVatTyp->setText(QString());
        goods().append();
        typeSymbolAndName("NOWY", "NOWY");
        window().BitBtnZapiszClick(nullptr);
        EXPECT_EQ(goods().state(), tz::db::DataSetState::Browse);
        EXPECT_EQ(goods().fieldValue("NrKol"), c.nrKol);
        EXPECT_EQ(goods().fieldValue("Grupa"), groups().fieldValue("Grupa"));
        EXPECT_EQ(goods().fieldValue("NumerGrupy"), groups().fieldValue("Numer"));
        EXPECT_EQ(goods().fieldValue("DataDodania"), Value::date(QDate(2026, 3, 14)));
        EXPECT_EQ(goods().fieldByName("VatTyp").asString(), "");
        EXPECT_TRUE(goods().fieldValue("CenaBrutto").isNull());
    }
}

// A good that has a group name keeps its NumerGrupy and date; its gross is 12.345 plus 8%,
// 13.3326, stored as 13.33.
TEST_F(TowaryPodstawoweTest, SaveKeepsTheGroupFieldsOfAGoodThatHasAGroupName) {
    addGroup("Pierwsza", {{"A", 1}});
    goods().edit();
    goods().setFieldValue("NumerGrupy", 77);
    goods().setFieldValue("DataDodania", Value::date(QDate(2020, 1, 2)));
    goods().setFieldValue("VatTyp", "8");
    goods().setFieldValue("CenaNetto", 12.345);
    window().DBComboBoxVatTyp->setText("8");
    window().BitBtnZapiszClick(nullptr);
    // NumerGrupy 77 matches no group's Numer, so the master link is dropped before locate can find
    // the good.
    goods().setMasterSource(nullptr);
    ASSERT_TRUE(goods().locate("Symbol", Value("A")));
    EXPECT_EQ(goods().fieldValue("NumerGrupy"), Value(77));
    EXPECT_EQ(goods().fieldValue("Grupa"), Value("Pierwsza"));
    EXPECT_EQ(goods().fieldValue("DataDodania"), Value::date(QDate(2020, 1, 2)));
    EXPECT_EQ(goods().fieldValue("CenaBrutto"), Value(13.33));
}

// A good missing either field is refused and dropped, leaving no row; a save afterwards has
// nothing pending and stays silent.
TEST_F(TowaryPodstawoweTest, SaveRefusesAGoodWithoutSymbolOrNameAndDropsIt) {
    addGroup("G");
    for (const char* missing : {"Symbol", "Nazwa"}) {
        messages.clear();
        window().BitBtnDodajClick(nullptr);
        typeSymbolAndName("S", "N");
        goods().setFieldValue(missing, Value());
        window().BitBtnZapiszClick(nullptr);
        EXPECT_EQ(messages.texts(),
                  QStringList{"Wprowadzany towar musi posiadać Nazwę i Nazwę Skróconą(Symbol)"});
        EXPECT_EQ(goods().state(), tz::db::DataSetState::Browse);
        EXPECT_EQ(goods().recordCount(), 0);
    }
    messages.clear();
    window().BitBtnZapiszClick(nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// With no groups at all the save asks first: No drops the row, Yes stores it with a null Grupa and
// NrKol 1.
TEST_F(TowaryPodstawoweTest, SaveWithoutGroupsAsksAndStoresOnlyOnYes) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        messages.clear();
        messages.answerNext(answer);
        goods().append();
        typeSymbolAndName("BEZ", "BEZ GRUPY");
        window().BitBtnZapiszClick(nullptr);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].kind, tz::forms::BoxKind::Question);
        EXPECT_EQ(messages.messages()[0].caption, "WYBIERZ");
        EXPECT_EQ(messages.messages()[0].text, "BRAK GRUP TOWARÓW - Zapisujemy bez grupy");
        EXPECT_EQ(goods().state(), tz::db::DataSetState::Browse);
        EXPECT_EQ(goods().recordCount(), answer == Answer::Yes ? 1 : 0);
    }
    EXPECT_TRUE(goods().fieldValue("Grupa").isNull());
    EXPECT_EQ(goods().fieldValue("NrKol"), Value(1));
}

// Delete with no group and with an empty group both report that nothing can be deleted; with a
// pending rename and no Yes queued, the question is asked and neither the rename nor a deletion
// reaches the goods.
TEST_F(TowaryPodstawoweTest, DeleteAsksAndRemovesOnlyOnYes) {
    window().BitBtnUsunClick(nullptr);
    addGroup("G");
    window().BitBtnUsunClick(nullptr);
    EXPECT_EQ(messages.texts(), QStringList({"Brak pozycji do usunięcia", "Brak pozycji do usunięcia"}));

    addGroup("H", {{"A", 1}, {"B", 2}});
    messages.clear();
    goods().edit();
    goods().setFieldValue("Symbol", "ZMIANA");
    window().BitBtnUsunClick(nullptr);
    EXPECT_EQ(messages.messages().at(0).caption, "WYBIERZ");
    EXPECT_EQ(messages.messages().at(0).text, "Usunąć zaznaczoną pozycję towaru");
    EXPECT_EQ(shownGoods(), QStringList({"A 1", "B 2"}));

    // shownGoods left the cursor at eof, so the row to delete is chosen again.
    goods().first();
    messages.answerNext(Answer::Yes);
    window().BitBtnUsunClick(nullptr);
    EXPECT_EQ(shownGoods(), QStringList{"B 2"});
}

// Both searches match the start of the text; the goods search ignores case and only looks in the
// current group, so SCHAB leaves COLA current and shows no message.
TEST_F(TowaryPodstawoweTest, SearchesLocateByTheBeginningOfSymbolAndGroupName) {
    addGroup("Napoje", {{"COLA", 1}, {"SOK", 2}});
    addGroup("Mięso", {{"SCHAB", 1}});
    window().EditSzukajGrupy->setText("Nap");
    window().BitBtnSzukajGrupyClick(nullptr);
    EXPECT_EQ(groups().fieldValue("Grupa"), Value("Napoje"));
    EXPECT_EQ(shownGoods(), QStringList({"COLA 1", "SOK 2"}));

    const struct {
        const char* text;
        const char* current;
    } cases[] = {{"SO", "SOK"}, {"so", "SOK"}, {"CO", "COLA"}, {"SCHAB", "COLA"}};
    goods().last();
    for (const auto& c : cases) {
        window().EditSzukajTowarPodstawowy->setText(c.text);
        window().BitBtnSzukajTowaruPodstawowegoClick(nullptr);
        EXPECT_EQ(goods().fieldValue("Symbol"), Value(c.current)) << c.text;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The first three titles select NumerGrupyNrKolInd and the symbol title NrGrupySymbolInd; the
// master link is kept, so group Inna's X never shows.
TEST_F(TowaryPodstawoweTest, TitleClicksSortTheGoodsOfTheCurrentGroup) {
    addGroup("Inna", {{"X", 1}});
    addGroup("G", {{"A", 3}, {"B", 1}, {"C", 2}});
    const struct {
        const char* title;
        const char* index;
        QStringList shown;
    } cases[] = {
        {"Nr kol.", "NumerGrupyNrKolInd", {"B 1", "C 2", "A 3"}},
        {"Gr.", "NumerGrupyNrKolInd", {"B 1", "C 2", "A 3"}},
        {"Cena R.", "NumerGrupyNrKolInd", {"B 1", "C 2", "A 3"}},
        {"Nazwa skrócona (symbol towaru)", "NrGrupySymbolInd", {"A 3", "B 1", "C 2"}},
    };
    for (const auto& c : cases) {
        clickTitle(c.title);
        EXPECT_EQ(goods().indexName(), c.index) << c.title;
        EXPECT_EQ(goods().masterSource(), ModulDanych1->DataSourceGrupyTowarow);
        EXPECT_EQ(goods().masterFields(), "Numer");
        EXPECT_EQ(shownGoods(), c.shown) << c.title;
    }
}

// Goods A 7, B with no number and C 7 are numbered 1, 2, 3 in the order shown when Przenumeruj is
// pressed: by number B, A, C, by symbol A, B, C.
TEST_F(TowaryPodstawoweTest, RenumberingFollowsTheOrderShownWhenPressed) {
    const struct {
        const char* title;
        QStringList renumbered;
    } cases[] = {
        {"Nr kol.", {"B 1", "A 2", "C 3"}},
        {"Nazwa skrócona (symbol towaru)", {"A 1", "B 2", "C 3"}},
    };
    for (const auto& c : cases) {
        addGroup(c.title, {{"A", 7}, {"B", Value()}, {"C", 7}});
        clickTitle(c.title);
        window().PrzenumerujClick(nullptr);
        EXPECT_FALSE(goods().controlsDisabled());
        // Re-sorting by symbol and sorting both lists makes the comparison independent of the
        // index left current.
        clickTitle("Nazwa skrócona (symbol towaru)");
        QStringList bySymbol = shownGoods();
        EXPECT_EQ(bySymbol.size(), 3);
        bySymbol.sort();
        QStringList expected = c.renumbered;
        expected.sort();
        EXPECT_EQ(bySymbol, expected) << c.title;
    }
    // Renumbering an empty group changes nothing and adds no row.
    addGroup("Pusta");
    window().PrzenumerujClick(nullptr);
    EXPECT_EQ(goods().recordCount(), 0);
}

// While the purchase window is shown, closing only hides this window and keeps all six tables
// open; once it is hidden, closing closes each of them.
TEST_F(TowaryPodstawoweTest, ExitClosesTheSixTablesOnlyWhileThePurchaseWindowIsHidden) {
    Meni->SpeedButtonTowaryClick(nullptr);
    const QList<Table*> six{&goods(),
                            &groups(),
                            ModulDanych1->TableParametry,
                            StawkiVatTalerzan->TableStawkiVat,
                            JednostkiMiarTalerzan->TableJednostkiMiar,
                            ModulDanych1->TableWlasciciel};
    PrzypisywanieTowarow->show();
    window().BitBtnZamknijClick(nullptr);
    EXPECT_FALSE(window().isVisible());
    for (Table* t : six)
        EXPECT_TRUE(t->active()) << t->tableName().toStdString();
    PrzypisywanieTowarow->hide();

    Meni->SpeedButtonTowaryClick(nullptr);
    EXPECT_TRUE(window().isVisible());
    window().BitBtnZamknij->click();
    EXPECT_FALSE(window().isVisible());
    for (Table* t : six)
        EXPECT_FALSE(t->active()) << t->tableName().toStdString();
}

// Esc cancels the edit in both showings but ends only the modal showing, which then returns
// Cancel; a modeless showing refuses showModal with FormError.
TEST_F(TowaryPodstawoweTest, EscCancelsInBothShowingsAndEndsOnlyTheModalOne) {
    addGroup("G", {{"A", 1}});
    Meni->SpeedButtonTowaryClick(nullptr);
    QTest::keyClicks(window().DBEditSymbolTowaru, "XYZ");
    EXPECT_EQ(goods().state(), tz::db::DataSetState::Edit);
    QTest::keyClick(window().DBEditSymbolTowaru, Qt::Key_Escape);
    EXPECT_EQ(goods().state(), tz::db::DataSetState::Browse);
    EXPECT_EQ(goods().fieldValue("Symbol"), Value("A"));
    EXPECT_TRUE(window().isVisible());

    // Shown modeless, the window refuses the modal showing the purchase window asks for.
    EXPECT_THROW(window().showModal(), tz::forms::FormError);
    window().hide();

    tz::forms::ModalResult result = tz::forms::ModalResult::None;
    bool stillShown = true;
    whenModalShown([&](QWidget*) {
        QTest::keyClicks(window().DBEditSymbolTowaru, "Q");
        QTest::keyClick(window().DBEditSymbolTowaru, Qt::Key_Escape);
        stillShown = window().isVisible();
    });
    result = window().showModal();
    EXPECT_FALSE(stillShown);
    EXPECT_EQ(result, tz::forms::ModalResult::Cancel);
    EXPECT_EQ(goods().state(), tz::db::DataSetState::Browse);
    EXPECT_EQ(goods().fieldValue("Symbol"), Value("A"));
}

} // namespace
