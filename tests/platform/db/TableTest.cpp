/*
 * Tests one Table cursor on the goods table. It covers opening and field layout, the edit and
 * insert states, what leaving a row does to a pending change, limits on field values, AutoInc
 * numbering, moves with bof and eof, bookmarks, removing rows during a walk, emptying, and the
 * beforePost and afterScroll events. Most tests create the table through the fixture, open a
 * cursor, add rows with addRows and then compare symbols() or field values. Several run one body
 * over a list of cases and name each case in the failure message.
 */
#include "TableFixture.h"
#include "platform/db/Errors.h"
#include "tests/support/DataFileReader.h"

#include <functional>
#include <limits>

using namespace tz::db;

TEST_F(TableFixture, OpensCreatedTableAndKnowsItsLayout) {
    createGoods();
    auto t = openTable();
    EXPECT_EQ(t->state(), DataSetState::Browse);
    EXPECT_TRUE(t->isEmpty());
    addRows(*t, {{1, "B", 2.5}, {1, "A", 1.0}});
    EXPECT_EQ(t->recordCount(), 2);
    // With no index set, rows keep the order they were added, B before A.
    EXPECT_EQ(symbols(*t), QStringList({"B", "A"}));
    t->close();
    auto again = openTable();
    EXPECT_EQ(again->recordCount(), 2);
    // The first row's Numer is 1 after reopening, and fieldByName finds "symbol" in any letter
    // case.
    EXPECT_EQ(again->fieldByName("Numer").value(), Value(1));
    EXPECT_EQ(again->fieldByName("symbol").dataType(), FieldType::Alpha);
    EXPECT_EQ(again->fieldByName("Symbol").size(), 10);
    EXPECT_EQ(again->fieldByName("Dzien").dataType(), FieldType::Date);
    EXPECT_EQ(again->fieldByName("Opis").dataType(), FieldType::Memo);
}

TEST_F(TableFixture, EditOnAnEmptyTableStartsANewRow) {
    createGoods();
    auto t = openTable();
    // An empty table has no row to change, so edit switches to Insert and the post adds one row.
    t->edit();
    EXPECT_EQ(t->state(), DataSetState::Insert);
    t->fieldByName("Jest").setValue(true);
    t->post();
    EXPECT_EQ(t->recordCount(), 1);
    EXPECT_TRUE(t->fieldByName("Jest").asBoolean());
}

// Each way of leaving a row: a changed row is posted, an unchanged one is cancelled.
TEST_F(TableFixture, MovingPostsAChangedRowAndCancelsAnUnchangedOne) {
    // Each move runs twice from row B in Edit, once with Cena changed to 20, which must be posted,
    // and once unchanged, which must be cancelled.
    const std::pair<const char*, std::function<void(Table&)>> moves[] = {
        {"first", [](Table& t) { t.first(); }},
        {"next", [](Table& t) { t.next(); }},
        {"prior", [](Table& t) { t.prior(); }},
        {"last", [](Table& t) { t.last(); }},
        {"locate", [](Table& t) { t.locate("Symbol", Value("C")); }},
        {"record number", [](Table& t) { t.setRecNo(3); }},
        {"another grid row", [](Table& t) { t.moveToRow(0); }},
        {"refresh", [](Table& t) { t.refresh(); }},
        {"insert", [](Table& t) { t.insert(); }},
        {"append", [](Table& t) { t.append(); }},
    };
    createGoods();
    {
        auto t = openTable();
        addRows(*t, {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}});
    }
    for (const auto& [name, move] : moves) {
        for (bool change : {true, false}) {
            auto t = openTable();
            t->setRecNo(2);
            t->edit();
            if (change)
                t->fieldByName("Cena").setValue(20.0);
            move(*t);
            EXPECT_NE(t->state(), DataSetState::Edit) << name;
            // insert and append leave a new empty row open, and cancel drops it, so the count
            // stays 3.
            t->cancel();
            t->locate("Symbol", Value("B"));
            EXPECT_EQ(t->fieldByName("Cena").asFloat(), change ? 20.0 : 2.0) << name << " change " << change;
            EXPECT_EQ(t->recordCount(), 3) << name;
            // Sets the price back to 2 so the next case starts from the same rows.
            if (change) {
                t->edit();
                t->fieldByName("Cena").setValue(2.0);
                t->post();
            }
        }
    }
}

TEST_F(TableFixture, StartingAnotherRowPostsAChangedNewRowAndDropsAnEmptyOne) {
    createGoods();
    auto t = openTable();
    t->append();
    t->fieldByName("Symbol").setValue("A");
    // A has a changed field, so starting another row posts it.
    t->append(); // posts A
    t->append(); // the empty row is cancelled
    t->fieldByName("Symbol").setValue("B");
    t->first(); // posts B
    EXPECT_EQ(symbols(*t), QStringList({"A", "B"}));
}

// close discards both an unposted edit and an unposted insert, so only A remains after each
// reopen.
TEST_F(TableFixture, ClosingDiscardsARowStillBeingEdited) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}});
    t->edit();
    t->fieldByName("Symbol").setValue("Z");
    t->close();
    t->open();
    t->insert();
    t->fieldByName("Symbol").setValue("New");
    t->close();
    t->open();
    EXPECT_EQ(symbols(*t), QStringList({"A"}));
}

// Outside Edit or Insert, setting a field throws ErrNotEditing with the file path and post also
// throws. After close, reading a field value throws DatabaseError.
TEST_F(TableFixture, WritingAFieldOutsideEditRaisesAnErrorNamingTheTable) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}});
    try {
        t->fieldByName("Symbol").setValue("B");
        FAIL() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), ErrNotEditing);
        EXPECT_TRUE(e.message().contains(filePath())) << e.message().toStdString();
    }
    EXPECT_THROW(t->post(), EngineError);
    t->close();
    EXPECT_THROW((void)t->fieldByName("Symbol").value(), DatabaseError);
}

TEST_F(TableFixture, AnOverflowedOrUndefinedNumberIsNeverStored) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 2.5}});
    t->edit();
    // Infinity, minus infinity and NaN are each refused for both the float Cena and the date
    // Dzien, with a message naming the field and the file.
    for (const char* field : {"Cena", "Dzien"})
        for (const double wrong :
             {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::quiet_NaN()}) {
            try {
                t->fieldByName(field).setValue(wrong);
                ADD_FAILURE() << field << " took " << wrong;
            } catch (const DatabaseError& e) {
                EXPECT_EQ(e.message(),
                          QStringLiteral("Wartość pola '%1' nie jest skończoną liczbą (przekroczony "
                                         "zakres liczb).\nTabela: %2")
                              .arg(field, filePath()));
            }
        }
    // No refused value entered the row, so after the post and reopen Cena is still 2.5 and Dzien
    // stays empty.
    t->post();
    t->close();
    t->open();
    EXPECT_EQ(t->fieldByName("Cena").asFloat(), 2.5);
    EXPECT_TRUE(t->fieldByName("Dzien").isNull());
}

TEST_F(TableFixture, AlphaTextIsCutToTheFieldSize) {
    createGoods();
    auto t = openTable();
    t->append();
    // Symbol has size 10, so 13 characters are cut to the first 10 at once in the edit buffer. The
    // memo Opis keeps all 5000 characters.
    t->fieldByName("Symbol").setValue("0123456789ABC");
    EXPECT_EQ(t->fieldByName("Symbol").asString(), "0123456789");
    t->fieldByName("Opis").setValue(QString(5000, 'x'));
    t->post();
    t->refresh();
    EXPECT_EQ(t->fieldByName("Symbol").asString(), "0123456789");
    EXPECT_EQ(t->fieldByName("Opis").asString().size(), 5000);
}

TEST_F(TableFixture, AnEmptyTextLeavesATextFieldEmpty) {
    createGoods();
    auto t = openTable();
    t->append();
    t->fieldByName("Symbol").setValue("A");
    // An empty string makes the field null, not empty text, even though Symbol held A before.
    // toString on that null value throws VariantError.
    t->fieldByName("Symbol").setValue("");
    t->fieldByName("Opis").setValue("");
    EXPECT_TRUE(t->fieldByName("Symbol").isNull());
    t->post();
    t->refresh();
    EXPECT_TRUE(t->fieldByName("Symbol").isNull());
    EXPECT_TRUE(t->fieldByName("Opis").isNull());
    EXPECT_THROW((void)t->fieldValue("Symbol").toString(), VariantError);
}

TEST_F(TableFixture, AutoIncIsAssignedWhenTheRowIsStoredAndNeverReused) {
    createGoods();
    auto t = openTable();
    t->append();
    // Numer is null until the post and is then given the next number: A gets 1, B 2, C 3. Removing
    // C does not free 3, so D gets 4, and Numer cannot be set by hand.
    EXPECT_TRUE(t->fieldByName("Numer").isNull());
    t->fieldByName("Symbol").setValue("A");
    t->post();
    EXPECT_EQ(t->fieldByName("Numer").value(), Value(1));
    addRows(*t, {{1, "B", 0}, {1, "C", 0}});
    EXPECT_EQ(t->fieldByName("Numer").asInteger(), 3);
    t->remove(); // C
    addRows(*t, {{1, "D", 0}});
    EXPECT_EQ(t->fieldByName("Numer").asInteger(), 4);
    t->edit();
    EXPECT_THROW(t->fieldByName("Numer").setValue(9), DatabaseError);
}

TEST_F(TableFixture, EmptyFieldsReadAsZeroOrEmptyTextButStayNullAsValues) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 0}});
    t->edit();
    t->fieldByName("Cena").clear();
    t->post();
    const Field& price = t->fieldByName("Cena");
    EXPECT_EQ(price.asFloat(), 0.0);
    EXPECT_EQ(price.asString(), "");
    EXPECT_TRUE(price.value().isNull());
    EXPECT_THROW((void)price.value().toDouble(), VariantError);
    EXPECT_TRUE((t->fieldByName("Cena").value() * Value(2)).isNull());
}

// A step meets the end (or the beginning) only when it cannot be taken in full.
TEST_F(TableFixture, MoveByMeetsTheEndOnlyWhenItRunsPastIt) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}});
    // from is the start row and distance the step; moved is the step taken, and row is recNo
    // afterwards. From 2 by 5 over three rows moves 1 to row 3 and meets eof, while from 2 by 1
    // reaches row 3 without eof because that step was taken in full.
    const struct {
        int from, distance, moved, row;
        bool bof, eof;
    } cases[] = {{2, 1, 1, 3, false, false},
                 {3, 1, 0, 3, false, true},
                 {2, 5, 1, 3, false, true},
                 {2, -1, -1, 1, false, false},
                 {1, -1, 0, 1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.distance);
        t->setRecNo(c.from);
        EXPECT_EQ(t->moveBy(c.distance), c.moved);
        EXPECT_EQ(t->recNo(), c.row);
        EXPECT_EQ(t->bof(), c.bof);
        EXPECT_EQ(t->eof(), c.eof);
    }
}

// recNo counts from 1; first sets bof and last sets eof. A row being appended has recNo -1 and is
// not in recordCount, and cancel returns to row 3.
TEST_F(TableFixture, RecordNumberAndCount) {
    createGoods();
    auto t = openTable();
    EXPECT_EQ(t->recordCount(), 0);
    addRows(*t, {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}});
    t->first();
    EXPECT_EQ(t->recNo(), 1);
    EXPECT_TRUE(t->bof());
    t->last();
    EXPECT_EQ(t->recNo(), 3);
    EXPECT_TRUE(t->eof());
    t->append();
    EXPECT_EQ(t->recNo(), -1);
    EXPECT_EQ(t->recordCount(), 3);
    t->cancel();
    EXPECT_EQ(t->recNo(), 3);
    t->setRecNo(2);
    EXPECT_EQ(t->fieldByName("Symbol").asString(), "B");
}

// bof and eof both hold on an empty table, even after next. With one row, first gives bof alone,
// next gives eof alone and prior gives bof again. A closed table reports itself empty.
TEST_F(TableFixture, BeginningAndEndBothHoldOnlyOnAnEmptyTable) {
    createGoods();
    auto t = openTable();
    EXPECT_TRUE(t->isEmpty());
    EXPECT_TRUE(t->bof() && t->eof());
    t->next();
    EXPECT_TRUE(t->bof() && t->eof());
    addRows(*t, {{1, "A", 1}});
    t->first();
    EXPECT_TRUE(t->bof());
    t->next();
    EXPECT_FALSE(t->bof());
    EXPECT_TRUE(t->eof());
    t->prior();
    EXPECT_TRUE(t->bof());
    EXPECT_FALSE(t->eof());
    EXPECT_FALSE(t->isEmpty());
    t->close();
    EXPECT_TRUE(t->isEmpty()) << "a closed table shows no row";
}

TEST_F(TableFixture, BookmarksReturnToTheirRow) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {1, "B", 2}, {1, "C", 3}});
    t->setRecNo(2);
    // The bookmark finds B after first and again after switching to SymbolInd. Once B is removed,
    // the bookmark is invalid and going to it throws.
    const Bookmark mark = t->bookmark();
    t->first();
    t->gotoBookmark(mark);
    EXPECT_EQ(t->fieldByName("Symbol").asString(), "B");
    t->setIndexName("SymbolInd");
    t->last();
    t->gotoBookmark(mark);
    EXPECT_EQ(t->fieldByName("Symbol").asString(), "B");
    t->remove();
    EXPECT_FALSE(t->bookmarkValid(mark));
    EXPECT_THROW(t->gotoBookmark(mark), EngineError);
}

// Where a new row shows until it is posted; the post then puts it where its key belongs.
TEST_F(TableFixture, InsertShowsTheNewRowAtTheCurrentPositionAppendAtTheEnd) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {1, "C", 3}});
    const int symbol = t->fieldByName("Symbol").index();
    // insert at row 2 shows B at grid row 1, ahead of C. append shows D after the last row, at
    // grid row 2, and its post keeps the order A, C, D with no index.
    t->setRecNo(2);
    t->insert();
    t->fieldByName("Symbol").setValue("B");
    EXPECT_EQ(t->currentRow(), 1);
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->rowValue(1, symbol).toString(), "B");
    EXPECT_EQ(t->rowValue(2, symbol).toString(), "C");
    t->cancel();
    t->append();
    t->fieldByName("Symbol").setValue("D");
    EXPECT_EQ(t->currentRow(), 2);
    EXPECT_EQ(t->rowValue(2, symbol).toString(), "D");
    t->post();
    EXPECT_EQ(symbols(*t), QStringList({"A", "C", "D"}));
}

TEST_F(TableFixture, DeletingWhileWalkingEndsAtTheEnd) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {2, "B", 2}, {1, "C", 3}, {2, "D", 4}, {2, "E", 5}});
    int deleted = 0;
    t->first();
    // remove moves on to the following row, so the loop calls next only for a kept row; the three
    // Grupa 2 rows are removed.
    while (!t->eof()) {
        if (t->fieldByName("Grupa").asInteger() == 2) {
            t->remove();
            ++deleted;
        } else {
            t->next();
        }
    }
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(symbols(*t), QStringList({"A", "C"}));
    t->first();
    // Removing from the front until eof empties the table, and remove on the empty table then
    // throws.
    while (!t->eof())
        t->remove();
    EXPECT_TRUE(t->isEmpty());
    EXPECT_THROW(t->remove(), EngineError);
}

// A walk that deletes reads on with the row after each deleted one, in the view's order, with that
// row's own fields: runs of deleted rows at the head, in the middle and at the end of the view.
TEST_F(TableFixture, AWalkThatDeletesMeetsEveryRowOnceWithItsOwnFields) {
    // Grupa 9 marks the rows to remove, so only B, D, G and J, with Grupa 1 or 2, are left.
    const QList<std::tuple<int, QString, double>> rows = {
        {9, "H", 1}, {2, "B", 2}, {9, "A", 3}, {9, "C", 4},  {1, "D", 5},  {9, "F", 6},
        {9, "E", 7}, {1, "G", 8}, {9, "K", 9}, {2, "J", 10}, {9, "I", 11}, {9, "L", 12}};
    struct Case {
        QString index;
        QStringList met, left;
    };
    // For each index, the order in which rows are met and the rows left. With no index and with
    // CenaInd, rows are met in the order they were added, because Cena rises from 1 to 12 in that
    // order. SymbolInd gives alphabetical order.
    const QList<Case> cases = {
        {"", {"H", "B", "A", "C", "D", "F", "E", "G", "K", "J", "I", "L"}, {"B", "D", "G", "J"}},
        {"SymbolInd", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, {"B", "D", "G", "J"}},
        {"CenaInd", {"H", "B", "A", "C", "D", "F", "E", "G", "K", "J", "I", "L"}, {"B", "D", "G", "J"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own file; the empty index name gives Walk.DB.
        const QString name = QStringLiteral("Walk%1.DB").arg(c.index);
        createGoods(name);
        auto t = openTable(name);
        addRows(*t, rows);
        t->flush();
        t->setIndexName(c.index);
        QStringList met;
        t->disableControls();
        for (t->first(); !t->eof();) {
            const QString symbol = t->fieldByName("Symbol").asString();
            met << symbol;
            // Looks the row up by Symbol to check that, after each removal, the cursor shows that
            // row's own Cena.
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const auto& r) { return std::get<1>(r) == symbol; });
            EXPECT_EQ(t->fieldByName("Cena").asFloat(), std::get<2>(*row)) << qPrintable(symbol);
            if (t->fieldByName("Grupa").asInteger() == 9)
                t->remove();
            else
                t->next();
        }
        t->enableControls();
        EXPECT_EQ(met, c.met) << qPrintable(c.index);
        EXPECT_EQ(symbols(*t), c.left) << qPrintable(c.index);
    }
}

// Emptying in one go leaves the file as deleting row after row from the first does: the numbering
// goes on from the same number, and every cursor on the file sees no row.
TEST_F(TableFixture, EmptyTableLeavesWhatDeletingEveryRowLeaves) {
    const QList<std::tuple<int, QString, double>> rows = {{1, "A", 1}, {2, "B", 2}, {1, "C", 3}};
    // Builds the same state twice: three rows, a second cursor on the last row under SymbolInd,
    // and the first cursor editing row 2. It then empties the table the given way and returns the
    // Numer the next added row receives.
    const auto emptied = [&](const QString& name, const std::function<void(Table&)>& empty) {
        createGoods(name);
        auto t = openTable(name);
        addRows(*t, rows);
        t->flush();
        auto other = openTable(name);
        other->setIndexName("SymbolInd");
        other->last();
        t->setRecNo(2);
        t->edit();
        t->fieldByName("Symbol").setValue("EDITED");
        empty(*t);
        EXPECT_TRUE(t->isEmpty());
        EXPECT_TRUE(t->eof() && t->bof());
        other->first();
        EXPECT_TRUE(other->eof()) << "another cursor on the file sees no row";
        addRows(*t, {{3, "NEW", 4}});
        return t->fieldByName("Numer").value();
    };
    const Value afterRemoves = emptied("Removed.DB", [](Table& t) {
        t.first();
        while (!t.eof())
            t.remove();
    });
    const Value afterEmpty = emptied("Emptied.DB", [&](Table& t) {
        t.emptyTable();
        EXPECT_TRUE(readStoredRows(filePath("Emptied.DB")).isEmpty()) << "the emptying is on disk at once";
    });
    EXPECT_EQ(afterEmpty, afterRemoves);
    // Three rows took numbers 1 to 3, so after either way of emptying the next row gets 4.
    EXPECT_EQ(afterEmpty, Value(4)) << "numbers once given are not given again";
    EXPECT_EQ(symbols(*openTable("Emptied.DB")), QStringList{"NEW"});
}

TEST_F(TableFixture, BeforePostCanRefuseOrAbandonTheRow) {
    createGoods();
    auto t = openTable();
    int afterPosts = 0;
    t->events().afterPost = [&](Table&) { ++afterPosts; };
    // A null Symbol throws Abort, which reaches the caller and leaves the row in Insert. The text
    // "skip" calls cancel instead, which drops the row without an error. afterPost counts only the
    // one real post.
    t->events().beforePost = [](Table& table) {
        if (table.fieldByName("Symbol").isNull())
            throw Abort();
        if (table.fieldByName("Symbol").asString() == "skip")
            table.cancel();
    };
    t->append();
    EXPECT_THROW(t->post(), Abort);
    EXPECT_EQ(t->state(), DataSetState::Insert);
    t->fieldByName("Symbol").setValue("skip");
    t->post();
    EXPECT_EQ(t->state(), DataSetState::Browse);
    EXPECT_EQ(t->recordCount(), 0);
    addRows(*t, {{1, "ok", 1}});
    EXPECT_EQ(t->recordCount(), 1);
    EXPECT_EQ(afterPosts, 1);
}

TEST_F(TableFixture, ScrollEventsFollowEveryMove) {
    createGoods();
    auto t = openTable();
    addRows(*t, {{1, "A", 1}, {1, "B", 2}});
    QStringList seen;
    // afterScroll fires on each move that lands on a row. first reaches A and next reaches B. The
    // next at the end does not move, so it adds nothing, and locate adds A.
    t->events().afterScroll = [&](Table& table) { seen << table.fieldByName("Symbol").asString(); };
    t->first();
    t->next();
    t->next(); // at the end: no move
    t->locate("Symbol", Value("A"));
    EXPECT_EQ(seen, QStringList({"A", "B", "A"}));
}
