/*
 * Tests of a table's view: a master–detail link through a DataSource that limits the detail to the
 * master's current key, DataLink notifications and auto-edit, suspended controls, record filters,
 * locate and the choice of index. LinkFixture builds a three-row supplier master and a four-row
 * goods detail linked on Numer through the first field of GrupaSymbolInd, with the master on its
 * first row. Each test then moves the master or changes the detail and reads the view through
 * symbols() or recordCount(). Recorder writes each notification its link receives into a list, so
 * the order of events can be compared as a whole.
 */
#include "TableFixture.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/db/DataSource.h"
#include "platform/db/Errors.h"

using namespace tz::db;

namespace {

// Suppliers (Numer, Symbol) as the master of the goods through GrupaSymbolInd.
class LinkFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        createGoods();
        Table s;
        s.setDatabaseName(folder());
        s.setTableName("Dostawcy.db");
        // The suppliers get an AutoInc Numer, so the three rows appended below are numbered in
        // order; the cases rely on supplier row n holding Numer n, which matches Grupa n of the
        // detail rows.
        s.fieldDefs() = {{"Numer", FieldType::AutoInc}, {"Symbol", FieldType::Alpha, 20}};
        s.indexDefs() = {{"", {"Numer"}, true}};
        s.createTable();
        master = openTable("Dostawcy.db");
        for (const char* sym : {"S1", "S2", "S3"}) {
            master->append();
            master->fieldByName("Symbol").setValue(sym);
            master->post();
        }
        detail = openTable();
        // Each tuple is (Grupa, Symbol, Cena): group 1 holds b and a, group 2 holds c, group 3
        // holds d, with prices 1 to 4 in that order.
        addRows(*detail, {{1, "b", 1}, {2, "c", 2}, {1, "a", 3}, {3, "d", 4}});
        // The index is chosen before the link is set up, because attaching a master source checks
        // the link's fields against the current index and throws if they do not fit.
        detail->setIndexName("GrupaSymbolInd");
        source.setDataSet(master.get());
        detail->setMasterFields("Numer");
        detail->setMasterSource(&source);
        // The master starts on supplier 1, so the detail shows only group 1, ordered by symbol as
        // a, b.
        master->first();
    }
    std::unique_ptr<Table> master, detail;
    DataSource source;
};

// Each override appends a fixed tag; recordChanged adds the field's name, or nothing after the
// space when no field is given.
class Recorder : public DataLink {
public:
    QStringList events;
    void activeChanged() override { events << "active"; }
    void dataSetChanged() override { events << "changed"; }
    void dataSetScrolled() override { events << "scrolled"; }
    void recordChanged(Field* f) override { events << "field " + (f ? f->fieldName() : QString()); }
    void editingChanged() override { events << "state"; }
    void updateData() override { events << "update"; }
};

} // namespace

TEST_F(LinkFixture, DetailFollowsEachMasterMove) {
    // The last case comes back to supplier 1 to show that the view is rebuilt on every move, not
    // only the first.
    const std::pair<int, QStringList> cases[] = {{1, {"a", "b"}}, {2, {"c"}}, {3, {"d"}}, {1, {"a", "b"}}};
    for (const auto& [recNo, expected] : cases) {
        master->setRecNo(recNo);
        EXPECT_EQ(symbols(*detail), expected) << "supplier " << recNo;
        // The count follows the restricted view, not the whole file.
        EXPECT_EQ(detail->recordCount(), expected.size());
    }
}

// Closing the master lifts the restriction; reopening it restores the restriction for its first
// row; detaching the source gives all four rows again.
TEST_F(LinkFixture, RestrictsOnlyWhileTheMasterIsOpen) {
    master->setRecNo(2);
    master->close();
    EXPECT_EQ(symbols(*detail), QStringList({"a", "b", "c", "d"}));
    master->open(); // at its first row again
    EXPECT_EQ(symbols(*detail), QStringList({"a", "b"}));
    detail->setMasterSource(nullptr);
    EXPECT_EQ(detail->recordCount(), 4);
}

TEST_F(LinkFixture, DetailOpenedWhileMasterIsClosedIsUnrestricted) {
    detail->close();
    master->close();
    detail->open();
    EXPECT_EQ(detail->recordCount(), 4);
}

// While the master's controls are disabled its move to row 3 does not reach the detail, which
// keeps group 1; enableControls passes the move on and the detail then shows group 3.
TEST_F(LinkFixture, DisabledMasterControlsStopTheDetailUntilEnabled) {
    master->disableControls();
    master->setRecNo(3);
    EXPECT_EQ(symbols(*detail), QStringList({"a", "b"}));
    master->enableControls();
    EXPECT_EQ(symbols(*detail), QStringList({"d"}));
}

// A posted detail row moves to its key's place; one whose link no longer matches stays until the refresh.
TEST_F(LinkFixture, APostedDetailRowMovesWithinTheViewAndStaysUntilTheRefresh) {
    // The steps run in order on the same detail, so each expected list depends on the steps before
    // it. Step two moves aa to group 2, which no longer matches supplier 1, yet the row stays and
    // sorts after the group 1 rows at recNo 3. Step three renames a to c, giving b, c, aa.
    const struct {
        bool append;
        int recNo;
        int group;
        const char* symbol;
        QStringList expected;
        int expectedRecNo;
    } posts[] = {
        {true, 0, 1, "aa", {"a", "aa", "b"}, 2},
        {false, 2, 2, "aa", {"a", "b", "aa"}, 3},
        {false, 1, 1, "c", {"b", "c", "aa"}, 2},
    };
    for (const auto& p : posts) {
        SCOPED_TRACE(p.symbol);
        if (p.append) {
            detail->append();
        } else {
            detail->setRecNo(p.recNo);
            detail->edit();
        }
        detail->setFieldValue("Grupa", p.group);
        detail->setFieldValue("Symbol", p.symbol);
        detail->post();
        // The cursor follows the posted row to its new place.
        EXPECT_EQ(detail->recNo(), p.expectedRecNo);
        EXPECT_EQ(detail->fieldValue("Symbol").toString(), p.symbol);
        EXPECT_EQ(symbols(*detail), p.expected);
    }
    // The refresh applies the link again and drops aa, now in group 2.
    detail->refresh();
    EXPECT_EQ(symbols(*detail), QStringList({"b", "c"}));
}

// Two master fields against SymbolInd are accepted by setIndexName and setMasterFields; the error
// comes only when the source is attached.
TEST_F(LinkFixture, ALinkOnAnIndexTooShortIsRefused) {
    detail->setMasterSource(nullptr);
    detail->setIndexName("SymbolInd");
    detail->setMasterFields("Numer;Symbol");
    EXPECT_THROW(detail->setMasterSource(&source), DatabaseError);
}

// With auto-edit on, link.edit() starts an edit on the table; turning it off makes edit() return
// false after the reopen.
TEST_F(TableFixture, DataLinksHearTheTableAndCanStartAnEdit) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {1, "B", 2}});
    DataSource source;
    source.setDataSet(t.get());
    Recorder link;
    link.setDataSource(&source);
    t->first();
    // A move reaches the link as a scroll only.
    EXPECT_EQ(link.events, QStringList({"scrolled"}));
    link.events.clear();
    ASSERT_TRUE(link.edit());
    EXPECT_EQ(t->state(), DataSetState::Edit);
    t->fieldByName("Cena").setValue(5.0);
    t->post();
    // Setting the field reports it by name; the post asks the links to write back their data
    // before the state returns to browse and the data set reports the change.
    EXPECT_EQ(link.events, QStringList({"state", "field Cena", "update", "state", "changed"}));
    link.events.clear();
    t->disableControls();
    t->next();
    t->first();
    // Moves made while controls are disabled send nothing; enabling them sends one state and one
    // change notice.
    EXPECT_TRUE(link.events.isEmpty());
    t->enableControls();
    EXPECT_EQ(link.events, QStringList({"state", "changed"}));
    t->close();
    EXPECT_EQ(link.events.last(), "active");
    source.setAutoEdit(false);
    t->open();
    EXPECT_FALSE(link.edit());
}

// ControlsSuspended enables the controls again when the scope is left by an exception; fieldByName
// on the missing field Brak raises EngineError.
TEST_F(TableFixture, SuspendedControlsResumeWhenTheWalkEndsWithAnError) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}});
    EXPECT_THROW(
        {
            ControlsSuspended suspended(*t);
            EXPECT_TRUE(t->controlsDisabled());
            t->fieldByName("Brak");
        },
        EngineError);
    EXPECT_FALSE(t->controlsDisabled());
}

// The filter is judged lazily at the next read and not again until a refresh; with the switch off,
// a refresh calls it not at all.
TEST_F(TableFixture, FilterJudgesEveryRowAndAgainOnRefresh) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {2, "B", 2}, {1, "C", 3}});
    int wanted = 1, calls = 0;
    t->setOnFilterRecord([&](Table& table, bool& accept) {
        ++calls;
        accept = table.fieldByName("Grupa").value() == Value(wanted);
    });
    EXPECT_EQ(t->recordCount(), 3) << "the switch is off";
    t->setFiltered(true);
    EXPECT_EQ(calls, 0) << "the filter judges at the next read";
    EXPECT_EQ(symbols(*t), QStringList({"A", "C"}));
    EXPECT_EQ(calls, 3);
    wanted = 2;
    EXPECT_EQ(symbols(*t), QStringList({"A", "C"})) << "no refresh yet";
    t->refresh();
    EXPECT_EQ(symbols(*t), QStringList({"B"}));
    t->setFiltered(false);
    calls = 0;
    t->refresh();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(t->recordCount(), 3);
}

TEST_F(LinkFixture, FilterAppliesOnTopOfTheLink) {
    int calls = 0;
    detail->setOnFilterRecord([&](Table& table, bool& accept) {
        ++calls;
        accept = table.fieldByName("Cena").asFloat() > 1.5;
    });
    detail->setFiltered(true);
    EXPECT_EQ(symbols(*detail), QStringList({"a"}));
    // Group 1 holds a (price 3) and b (price 1), so two calls, and only a passes the test of price
    // above 1.5.
    EXPECT_EQ(calls, 2) << "only the linked rows are considered";
}

// Each case starts on row 4, whose Symbol is empty, so a failed search is checked by the current
// Symbol still being empty.
struct LocateCase {
    const char* name;
    QString fields;
    QList<Value> values;
    LocateOptions options;
    QString found; // empty: not found, the current row stays
};

// Dzien is never set, so the search for null finds the first row, Abc.
TEST_F(TableFixture, LocateWholeAndPartialKeys) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "Abc", 1}, {2, "abd", 2}, {2, "Abx", 3}, {3, "", 4}});
    const LocateCase cases[] = {
        {"whole, case counts", "Symbol", {Value("abd")}, NoLocateOptions, "abd"},
        {"whole, other case not found", "Symbol", {Value("ABD")}, NoLocateOptions, ""},
        {"whole, prefix not enough", "Symbol", {Value("Ab")}, NoLocateOptions, ""},
        {"partial, first in order", "Symbol", {Value("Ab")}, PartialKey, "Abc"},
        {"partial, case counts", "Symbol", {Value("ab")}, PartialKey, "abd"},
        {"partial, case ignored", "Symbol", {Value("ABX")}, PartialKey | CaseInsensitive, "Abx"},
        {"number field", "Cena", {Value(3)}, NoLocateOptions, "Abx"},
        {"two fields", "Grupa;Symbol", {Value(2), Value("Abx")}, NoLocateOptions, "Abx"},
        {"null finds null", "Dzien", {Value()}, NoLocateOptions, "Abc"},
    };
    for (const auto& c : cases) {
        t->setRecNo(4);
        const bool found = t->locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, !c.found.isEmpty()) << c.name;
        EXPECT_EQ(t->fieldByName("Symbol").asString(), c.found.isEmpty() ? "" : c.found) << c.name;
    }
    EXPECT_THROW(t->locate("Brak", Value(1)), EngineError);
}

TEST_F(TableFixture, IndexNamesOrderTheRowsAndAMissingOneIsNamed) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{2, "b", 1}, {1, "c", 2}, {1, "a", 3}});
    t->setIndexName("SymbolInd");
    EXPECT_EQ(symbols(*t), QStringList({"a", "b", "c"}));
    // The index name is matched without regard to case.
    t->setIndexName("grupasymbolind");
    EXPECT_EQ(symbols(*t), QStringList({"a", "c", "b"}));
    t->setIndexName("");
    // With no index the rows come in the order they were added: b, c, a.
    EXPECT_EQ(symbols(*t), QStringList({"b", "c", "a"}));
    try {
        t->setIndexName("NumerInd");
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), ErrNoSuchIndex);
        EXPECT_TRUE(e.message().contains("NumerInd"));
        EXPECT_TRUE(e.message().contains(filePath()));
    }
    // A failed setIndexName leaves the previous index in place.
    EXPECT_EQ(t->indexName(), "");
    t->close();
    // On a closed table the unknown name is stored without error; the open then fails and the
    // table stays inactive.
    t->setIndexName("NumerInd");
    EXPECT_THROW(t->open(), EngineError);
    EXPECT_FALSE(t->active());
}
