#include "TableFixture.h"
#include "platform/db/ControlsSuspended.h"
#include "platform/db/DataSource.h"
#include "tests/support/DataFileReader.h"

#include <algorithm>
#include <sqlite3.h>

using namespace tz::db;

namespace {

// Goods a1..d3 of three groups on days 100 + Grupa * 10 + n (n = 0 for a), the c rows marked Jest,
// and one row of group 2 without a day.
class StaleFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        createGoods();
        t = openTable();
        for (int group = 1; group <= 3; ++group)
            for (int n = 0; n < 4; ++n) {
                t->append();
                t->setFieldValue("Grupa", group);
                t->setFieldValue("Symbol", QStringLiteral("%1%2").arg(QChar('a' + n)).arg(group));
                t->setFieldValue("Dzien", Value::date(100 + group * 10 + n));
                t->setFieldValue("Jest", n == 2);
                t->post();
            }
        t->append();
        t->setFieldValue("Grupa", 2);
        t->setFieldValue("Symbol", "bez dnia");
        t->post();
        t->setOnFilterRecord([this](Table& table, bool& accept) {
            ++judged;
            accept = table.fieldValue("Symbol").toString().startsWith(wanted);
        });
    }
    QStringList indexes() { return storedIndexes(filePath()); }
    std::unique_ptr<Table> t;
    QString wanted = "b";
    int judged = 0;
};

} // namespace

// Changes of index, link and filter made while the controls are disabled cost one build, at the next
// read, with the master's row as it was at the change; the links still hear every change.
TEST_F(StaleFixture, ChangesBuildTheViewOnceAtTheNextRead) {
    Table groups;
    groups.setDatabaseName(folder());
    groups.setTableName("Towary.DB");
    groups.open();
    groups.setIndexName("GrupaSymbolInd");
    groups.setRecNo(6); // a row of group 2
    DataSource source;
    source.setDataSet(&groups);
    t->setFiltered(true);
    t->setIndexName("SymbolInd");
    EXPECT_EQ(t->recordCount(), 4);
    judged = 0;
    {
        ControlsSuspended suspended(*t);
        t->setIndexName(QString());
        t->setMasterFields(QString());
        t->setMasterSource(nullptr);
        t->setIndexName("GrupaSymbolInd");
        t->setMasterFields("Grupa");
        t->setMasterSource(&source);
        EXPECT_EQ(judged, 0);
        EXPECT_EQ(t->recordCount(), 2);
        EXPECT_EQ(judged, 5) << "group 2's rows, judged once";
    }
    EXPECT_EQ(symbols(*t), QStringList({"b2", "bez dnia"}));
    EXPECT_EQ(judged, 5);
}

// The emptiness of a stale view is answered by the first row it would show; the view stays stale.
TEST_F(StaleFixture, EmptinessStopsAtTheFirstRowShown) {
    t->setFiltered(true);
    EXPECT_FALSE(t->isEmpty());
    EXPECT_EQ(judged, 2) << "a1, then b1 passes";
    wanted = "zz";
    EXPECT_TRUE(t->isEmpty());
    EXPECT_EQ(judged, 15);
    EXPECT_EQ(t->recordCount(), 0) << "built at the first read, with the filter as it is then";
    wanted = "b";
    EXPECT_TRUE(t->isEmpty()) << "a built view is judged again only at the refresh";
    t->refresh();
    EXPECT_FALSE(t->isEmpty());
    EXPECT_EQ(t->recordCount(), 4);
}

// The filter state is read when the rows are judged: at the open, the refresh, the first read after a
// change of index, link or filter; never by a move, a locate or a read of the rows.
TEST_F(StaleFixture, ANewFilterStateTakesEffectAtTheNextRefreshAndNotBefore) {
    t->setFiltered(true);
    EXPECT_EQ(symbols(*t), QStringList({"b1", "b2", "b3", "bez dnia"}));
    wanted = "c";
    t->last();
    t->prior();
    t->setRecNo(1);
    EXPECT_FALSE(t->locate("Symbol", Value("c1")));
    EXPECT_EQ(t->recordCount(), 4);
    EXPECT_EQ(t->fieldValue("Symbol"), Value("b1"));
    EXPECT_EQ(t->rowValue(2, t->fieldByName("Symbol").index()), Value("b3"));
    t->refresh();
    EXPECT_EQ(symbols(*t), QStringList({"c1", "c2", "c3"}));
    t->close();
    wanted = "a";
    t->open();
    EXPECT_EQ(symbols(*t), QStringList({"a1", "a2", "a3"}));
}

// A range promised beside the filter keeps every row outside it, an empty field included, away from
// the filter, and gives the same rows; the engine's own index serves a field no index starts with.
TEST_F(StaleFixture, ARangeBesideTheFilterSparesItTheRowsOutside) {
    t->flush(); // the engine makes no index of its own while posted rows wait for their commit
    std::optional<FilterRange> range = FilterRange{"Dzien", Value::date(111), Value::date(121.5)};
    t->setOnFilterRange([&](Table&) { return range; });
    t->setFilterFields("Symbol");
    wanted = "";
    t->setFiltered(true);
    EXPECT_EQ(symbols(*t), QStringList({"b1", "c1", "d1", "a2", "b2"}));
    EXPECT_EQ(judged, 5);
    EXPECT_TRUE(indexes().contains("DzienInd"));
    EXPECT_FALSE(indexes().contains("tz_Dzien")) << "DzienInd starts with the field";

    range = FilterRange{"Jest", Value(true), Value(true)};
    wanted = "c";
    t->setOnFilterRecord([&](Table& table, bool& accept) {
        ++judged;
        // a field outside the list is read too, by the row's id
        accept = table.fieldValue("Symbol").toString().startsWith(wanted) &&
                 table.fieldValue("Dzien") == Value::date(132);
    });
    judged = 0;
    t->refresh();
    EXPECT_EQ(symbols(*t), QStringList({"c3"}));
    EXPECT_EQ(judged, 3) << "c1, c2, c3";
    t->close();
    EXPECT_TRUE(indexes().contains("tz_Jest"));
}

// The fields of every row of the view come in the view's order, as a walk reads them, a row posted
// into the view outside its range included; the cursor stays where it was.
TEST_F(StaleFixture, ForEachRowGivesTheFieldsAWalkReads) {
    t->setOnFilterRange([](Table&) { return FilterRange{"Dzien", Value::date(111), Value::date(122)}; });
    t->setFilterFields("Symbol");
    wanted = "";
    t->setFiltered(true);
    t->setIndexName("SymbolInd");
    t->append();
    t->setFieldValue("Symbol", "b9");
    t->setFieldValue("Dzien", Value::date(500));
    t->post();
    t->setRecNo(2);
    const auto walked = [&] {
        QStringList rows;
        t->first();
        while (!t->eof()) {
            rows << t->fieldValue("Symbol").toString() + " " + t->fieldValue("Dzien").toString();
            t->next();
        }
        return rows;
    };
    QStringList handed;
    t->forEachRow("Symbol; Dzien", [&](const std::vector<Value>& row) {
        ASSERT_EQ(row.size(), 2u);
        handed << row[0].toString() + " " + row[1].toString();
    });
    EXPECT_EQ(t->recNo(), 2);
    EXPECT_EQ(handed, walked());
    EXPECT_EQ(handed.size(), 7) << "a2 b1 b2 b9 c1 c2 d1";
}

// A long view whose order is far from the file's comes whole and in its order, whether its rows lie
// close together in the file or far apart.
TEST_F(TableFixture, ForEachRowHandsOutALongViewInItsOrder) {
    createGoods();
    constexpr int rows = 70001;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(filePath().toUtf8().constData(), &db), SQLITE_OK);
    const std::string fill = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<" +
                             std::to_string(rows - 1) +
                             ") INSERT INTO Towary(Symbol, Cena) SELECT printf('%05d', (i*7919)%" +
                             std::to_string(rows) + "), i FROM n";
    EXPECT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    auto t = openTable();
    t->setIndexName("SymbolInd");
    t->setFilterFields("Cena");
    for (const int every : {1, 9}) {
        SCOPED_TRACE(every);
        t->setOnFilterRecord([&](Table& table, bool& accept) {
            accept = static_cast<int>(table.fieldValue("Cena").toDouble()) % every == 0;
        });
        t->setFiltered(true);
        t->refresh();
        QList<int> symbols;
        int outOfPlace = 0;
        t->forEachRow("Symbol;Cena", [&](const std::vector<Value>& row) {
            // row i of the file, a row of the view when i is a multiple of `every`, holds the symbol
            // (i * 7919) mod rows
            const qint64 i = static_cast<qint64>(row[1].toDouble());
            if (i % every != 0 || row[0].toString().toInt() != (i * 7919) % rows)
                ++outOfPlace;
            symbols << row[0].toString().toInt();
        });
        EXPECT_EQ(symbols.size(), (rows + every - 1) / every);
        EXPECT_EQ(outOfPlace, 0);
        EXPECT_TRUE(std::is_sorted(symbols.begin(), symbols.end()));
    }
}

// A change of index after another pending change keeps the row that change would have made current:
// the first accepted row of its order, here after thousands of refused rows, each judged only once.
TEST_F(TableFixture, TheRowKeptAcrossPendingChangesLiesFarDownItsOrder) {
    createGoods();
    auto t = openTable();
    QList<std::tuple<int, QString, double>> rows;
    for (int n = 0; n < 3000; ++n)
        rows.append({1, QStringLiteral("a%1").arg(n, 4, 10, QChar('0')), 0.0});
    rows.append({3, QStringLiteral("m1"), 0.0});
    rows.append({2, QStringLiteral("z1"), 0.0});
    addRows(*t, rows);
    int judged = 0;
    t->setFilterFields("Symbol");
    t->setOnFilterRecord([&](Table& table, bool& accept) {
        ++judged;
        accept = !table.fieldValue("Symbol").toString().startsWith(u'a');
    });
    t->setIndexName("GrupaSymbolInd");
    t->first();
    {
        ControlsSuspended suspended(*t);
        t->setFiltered(true);
        t->setIndexName("SymbolInd");
        EXPECT_EQ(judged, 3001) << "the rows of group 1, then z1";
    }
    EXPECT_EQ(t->fieldValue("Symbol").toString(), "z1");
    EXPECT_EQ(t->recNo(), 2);
}
