/*
 * Checks that a row posted by append, insert or edit takes its index place in the view at once,
 * with no refresh: the grid read through rowValue, a walk with first and next, and a walk after a
 * refresh must agree. A table of fixed cases covers each kind of key and tie; a seeded random run
 * and a run of rows entered one after another compare the view against a second cursor that reads
 * the same file afresh. Further tests follow bookmarks and other cursors across a move, and check
 * that a post does not judge the filter again.
 */
#include "TableFixture.h"

#include <QDate>
#include <random>

using namespace tz::db;

namespace {

using Rows = QList<std::tuple<int, QString, double>>;
using Changes = QList<std::pair<QString, Value>>;

// Insert and Edit first move to recNo; Append ignores it.
enum class Post { Append, Insert, Edit };

// One post into a view holding rows (Numer 1, 2, ... in the order given); labels are Symbol and
// Numer, "_" for a row without a Symbol.
struct OrderCase {
    const char* name;
    QString index;
    Rows rows;
    Post post;
    int recNo; // the row edited, or where the new row is inserted
    Changes changes;
    QStringList expected;
    // The posted row's place in the view, counted from 1.
    int expectedRecNo;
};

// Numer goes through toInt, which raises VariantError on null, so only the Symbol may be empty;
// the label of a row with no Symbol and Numer 3 is "_3".
QString label(const Value& symbol, const Value& number) {
    return (symbol.isNull() ? QStringLiteral("_") : symbol.toString()) + QString::number(number.toInt());
}

// the rows as a grid reads them, without moving the cursor
QStringList gridRows(const Table& t) {
    const int symbol = t.fieldByName("Symbol").index(), number = t.fieldByName("Numer").index();
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << label(t.rowValue(r, symbol), t.rowValue(r, number));
    return out;
}

// Leaves the cursor at the end, so anything read from the posted row must be read before this is
// called.
QStringList walked(Table& t) {
    QStringList out;
    for (t.first(); !t.eof(); t.next())
        out << label(t.fieldValue("Symbol"), t.fieldValue("Numer"));
    return out;
}

void apply(Table& t, const Changes& changes) {
    for (const auto& [name, value] : changes)
        t.setFieldValue(name, value);
}

// Rows are numbered 1, 2, 3 in the order listed; prices holds a negative price so that q sorts
// first under CenaInd.
const Rows abc = {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}};
const Rows twoGroups = {{1, "B", 1}, {2, "A", 2}, {2, "C", 3}};
const Rows prices = {{1, "p", 2.5}, {1, "q", -1}, {1, "r", 10}};

// Worked examples: inserting BB at row 1 of A1 B2 C3 makes it Numer 4 and places it after B, at
// recNo 3. An append that sets only Grupa leaves Symbol null, labelled _3, ahead of A. Under byte
// order Z comes before a and b, and Ł, whose UTF-8 lead byte is above every ASCII byte, comes
// last. Without an index an inserted row goes to the end, like an appended one.
const OrderCase orderCases[] = {
    {"append at the start",
     "SymbolInd",
     {{1, "B", 1}, {1, "C", 2}},
     Post::Append,
     0,
     {{"Symbol", "A"}},
     {"A3", "B1", "C2"},
     1},
    {"append in the middle",
     "SymbolInd",
     {{1, "A", 1}, {1, "C", 2}},
     Post::Append,
     0,
     {{"Symbol", "B"}},
     {"A1", "B3", "C2"},
     2},
    {"append at the end",
     "SymbolInd",
     {{1, "A", 1}, {1, "B", 2}},
     Post::Append,
     0,
     {{"Symbol", "C"}},
     {"A1", "B2", "C3"},
     3},
    {"insert takes its key's place, not the cursor's",
     "SymbolInd",
     abc,
     Post::Insert,
     1,
     {{"Symbol", "BB"}},
     {"A1", "B2", "BB4", "C3"},
     3},
    {"edit moves a row up", "SymbolInd", abc, Post::Edit, 3, {{"Symbol", "AA"}}, {"A1", "AA3", "B2"}, 2},
    {"edit moves a row down", "SymbolInd", abc, Post::Edit, 1, {{"Symbol", "D"}}, {"B2", "C3", "D1"}, 3},
    {"edit outside the key keeps the place",
     "SymbolInd",
     abc,
     Post::Edit,
     2,
     {{"Cena", 9.0}},
     {"A1", "B2", "C3"},
     2},
    {"a new row follows its ties",
     "SymbolInd",
     {{1, "B", 1}, {1, "B", 2}},
     Post::Append,
     0,
     {{"Symbol", "B"}},
     {"B1", "B2", "B3"},
     3},
    {"an edited row goes among its ties by its number",
     "SymbolInd",
     {{1, "C", 1}, {1, "B", 2}, {1, "B", 3}},
     Post::Edit,
     3,
     {{"Symbol", "B"}},
     {"B1", "B2", "B3"},
     1},
    {"a row without a key comes first",
     "SymbolInd",
     {{1, "A", 1}, {1, "B", 2}},
     Post::Append,
     0,
     {{"Grupa", 5}},
     {"_3", "A1", "B2"},
     1},
    {"a key cleared goes after the other empty keys",
     "SymbolInd",
     {{1, "A", 1}, {1, "", 2}, {1, "B", 3}},
     Post::Edit,
     3,
     {{"Symbol", Value()}},
     {"_2", "_3", "A1"},
     2},
    {"texts order by their bytes",
     "SymbolInd",
     {{1, "a", 1}, {1, "Z", 2}, {1, "Ł", 3}},
     Post::Append,
     0,
     {{"Symbol", "b"}},
     {"Z2", "a1", "b4", "Ł3"},
     3},
    {"two fields: the first leads",
     "GrupaSymbolInd",
     twoGroups,
     Post::Append,
     0,
     {{"Grupa", 1}, {"Symbol", "C"}},
     {"B1", "C4", "A2", "C3"},
     2},
    {"two fields: a change of the first",
     "GrupaSymbolInd",
     twoGroups,
     Post::Edit,
     1,
     {{"Grupa", 3}},
     {"A2", "C3", "B1"},
     3},
    {"two fields: a change of the second",
     "GrupaSymbolInd",
     {{1, "B", 1}, {1, "D", 2}, {2, "A", 3}},
     Post::Edit,
     1,
     {{"Symbol", "E"}},
     {"D2", "E1", "A3"},
     2},
    {"numbers by value",
     "CenaInd",
     prices,
     Post::Append,
     0,
     {{"Symbol", "s"}, {"Cena", 3.0}},
     {"q2", "p1", "s4", "r3"},
     3},
    {"a number cleared comes first",
     "CenaInd",
     prices,
     Post::Edit,
     3,
     {{"Cena", Value()}},
     {"r3", "q2", "p1"},
     1},
    {"a day after the empty days",
     "DzienInd",
     abc,
     Post::Edit,
     1,
     {{"Dzien", Value::date(QDate(2026, 12, 1))}},
     {"B2", "C3", "A1"},
     3},
    {"no index: an appended row ends the view",
     "",
     {{1, "B", 1}, {1, "A", 2}},
     Post::Append,
     0,
     {{"Symbol", "0"}},
     {"B1", "A2", "03"},
     3},
    {"no index: an inserted row ends the view too",
     "",
     {{1, "B", 1}, {1, "A", 2}},
     Post::Insert,
     1,
     {{"Symbol", "0"}},
     {"B1", "A2", "03"},
     3},
    {"no index: an edit keeps the place", "", abc, Post::Edit, 1, {{"Symbol", "Z"}}, {"Z1", "B2", "C3"}, 1},
};

} // namespace

// Each case starts from createGoods and its own rows, sets the index after the rows are added,
// posts once, and closes the table before the next case.
TEST_F(TableFixture, APostedRowTakesItsPlaceInTheIndexOrderAtOnce) {
    for (const OrderCase& c : orderCases) {
        SCOPED_TRACE(c.name);
        createGoods();
        auto t = openTable();
        addRows(*t, c.rows);
        t->setIndexName(c.index);
        if (c.post == Post::Edit) {
            t->setRecNo(c.recNo);
            t->edit();
        } else if (c.post == Post::Insert) {
            t->setRecNo(c.recNo);
            t->insert();
        } else {
            t->append();
        }
        apply(*t, c.changes);
        t->post();
        // The label is taken before gridRows and walked run, since walked moves the cursor off the
        // posted row.
        const QString posted = label(t->fieldValue("Symbol"), t->fieldValue("Numer"));
        EXPECT_EQ(t->recNo(), c.expectedRecNo);
        // currentRow counts from 0 where recNo counts from 1.
        EXPECT_EQ(t->currentRow(), c.expectedRecNo - 1);
        EXPECT_EQ(posted, c.expected.value(c.expectedRecNo - 1)) << "the cursor stays on the posted row";
        EXPECT_EQ(gridRows(*t), c.expected);
        EXPECT_EQ(walked(*t), c.expected);
        // After a refresh the order comes from the file, so this check shows that the in-place
        // order already matched it.
        t->refresh();
        EXPECT_EQ(walked(*t), c.expected) << "as the file orders it";
        t->close();
    }
}

// Posts of every kind with keys of every kind: after each, the view and the cursor agree with a
// second cursor whose view is read from the file afresh.
TEST_F(TableFixture, PostedRowsStandWhereTheFileOrdersThem) {
    // The keys include null and empty values, case variants, a trailing space, non-ASCII letters,
    // a negative and a zero price, and a very large one.
    const QStringList symbols = {"", "A", "AB", "a", "Z", "Ł", "ą", "z", "A "};
    const QList<Value> prices = {Value(), Value(-0.5), Value(0.0), Value(3.0), Value(3.25), Value(1e9)};
    const QList<Value> groups = {Value(), Value(-1), Value(0), Value(1), Value(2)};
    // The empty name checks the view with no index, where new rows go to the end.
    for (const QString index : {"", "SymbolInd", "GrupaSymbolInd", "CenaInd", "DzienInd"}) {
        SCOPED_TRACE(index.toStdString());
        createGoods();
        auto t = openTable();
        auto fresh = openTable();
        t->setIndexName(index);
        fresh->setIndexName(index);
        // The fixed seed makes every run pick the same sequence of posts.
        std::mt19937 random(7);
        auto pick = [&](const auto& list) { return list[static_cast<int>(random() % list.size())]; };
        for (int step = 0; step < 60; ++step) {
            // Fewer than three rows force an append, so insert and edit always have rows to land
            // on.
            const unsigned kind = t->recordCount() < 3 ? 0 : random() % 3;
            if (kind == 0) {
                t->append();
            } else {
                // Picks a row from 1 to the current count.
                t->setRecNo(1 + static_cast<int>(random() % t->recordCount()));
                kind == 1 ? t->insert() : t->edit();
            }
            t->setFieldValue("Symbol", pick(symbols));
            t->setFieldValue("Grupa", pick(groups));
            t->setFieldValue("Cena", pick(prices));
            const int day = static_cast<int>(random() % 4);
            // A day of 0 leaves Dzien null, which sorts ahead of the set days.
            t->setFieldValue("Dzien", day ? Value::date(QDate(2026, 12, day)) : Value());
            t->post();
            const Value number = t->fieldValue("Numer");
            // The second cursor reads the file afresh and serves as the reference order for the
            // view of t.
            const QStringList expected = walked(*fresh);
            ASSERT_EQ(gridRows(*t), expected) << "step " << step;
            // The posted row must stand at the cursor's recNo in that reference order.
            ASSERT_EQ(expected.value(t->recNo() - 1), label(t->fieldValue("Symbol"), number))
                << "step " << step;
        }
        t->close();
        fresh->close();
    }
}

// Rows entered one after another: most follow the row entered before them, some jump away from it
// and back, each landing where the file orders it.
TEST_F(TableFixture, RowsEnteredOneAfterAnotherLandInTheFilesOrder) {
    createGoods();
    auto t = openTable();
    // The sequence mixes ties with jumps before and after the rows already in the view; "0" sorts
    // ahead of every letter, and each new C follows the earlier Cs by its number.
    addRows(*t, {{1, "B", 1}, {1, "D", 2}, {1, "F", 3}});
    auto fresh = openTable();
    t->setIndexName("SymbolInd");
    fresh->setIndexName("SymbolInd");
    for (const char* symbol : {"C", "C", "C", "A", "C", "E", "E", "0", "G", "G", "C"}) {
        SCOPED_TRACE(symbol);
        t->append();
        t->setFieldValue("Symbol", symbol);
        t->post();
        const QStringList expected = walked(*fresh);
        ASSERT_EQ(gridRows(*t), expected);
        EXPECT_EQ(expected.value(t->recNo() - 1), label(t->fieldValue("Symbol"), t->fieldValue("Numer")));
    }
}

// Row C3 renamed to "0" moves to recNo 1, so the bookmark taken on it still finds it at 1, while
// the bookmark on A1 now finds that row at 2.
TEST_F(TableFixture, BookmarksAndOtherCursorsFollowAMovedRow) {
    createGoods();
    auto t = openTable();
    auto other = openTable();
    addRows(*t, abc);
    t->setIndexName("SymbolInd");
    other->setIndexName("SymbolInd");
    other->last();
    t->setRecNo(3);
    const Bookmark moved = t->bookmark();
    t->first();
    const Bookmark stayed = t->bookmark();
    t->gotoBookmark(moved);
    t->edit();
    t->setFieldValue("Symbol", "0");
    t->post();
    EXPECT_EQ(t->recNo(), 1);
    t->gotoBookmark(stayed);
    EXPECT_EQ(t->recNo(), 2);
    t->gotoBookmark(moved);
    EXPECT_EQ(t->recNo(), 1);
    // The other cursor sees the change on its next move, here the walk.
    EXPECT_EQ(walked(*other), QStringList({"03", "A1", "B2"})) << "seen at the next move";

    // the post of a cursor whose view another cursor changed meanwhile lands in the file's order too
    other->setRecNo(2);
    other->edit();
    other->setFieldValue("Symbol", "Z");
    other->post();
    EXPECT_EQ(other->recNo(), 3);
    // This move shows t the other cursor's change, so row 2 is B2; the other cursor's post of Y
    // then lands between t's edit and t's post, and t's row ZZ2 still ends at its key's place,
    // recNo 3.
    t->setRecNo(2);
    t->edit();
    t->setFieldValue("Symbol", "ZZ");
    other->edit();
    other->setFieldValue("Symbol", "Y");
    other->post();
    t->post();
    EXPECT_EQ(t->recNo(), 3);
    EXPECT_EQ(t->fieldValue("Symbol").toString(), "ZZ");
    EXPECT_EQ(gridRows(*t), QStringList({"03", "Y1", "ZZ2"}));
}

TEST_F(TableFixture, APostDoesNotJudgeTheRecordFilterAgain) {
    createGoods();
    auto t = openTable();
    // D has price 0 and is filtered out from the start, so the view is A1, B2, C3.
    addRows(*t, {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}, {1, "D", 0}});
    t->setIndexName("SymbolInd");
    t->setOnFilterRecord(
        [](Table& table, bool& accept) { accept = table.fieldValue("Cena").toDouble() > 0; });
    t->setFiltered(true);
    t->setRecNo(1);
    t->edit();
    t->setFieldValue("Symbol", "E");
    t->setFieldValue("Cena", 0.0);
    t->post();
    // A1 renamed E with price 0 would now fail the filter, yet it stays in the view at its new
    // index place.
    EXPECT_EQ(t->recNo(), 3);
    EXPECT_EQ(gridRows(*t), QStringList({"B2", "C3", "E1"}));
    // The refresh judges the rows again and drops E1.
    t->refresh();
    EXPECT_EQ(walked(*t), QStringList({"B2", "C3"}));
}
