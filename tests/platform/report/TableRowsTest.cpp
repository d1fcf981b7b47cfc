
/*
 * Builds a report on a real table with three rows, one of them with empty values, and checks the
 * printed rows as '|'-joined cells. It covers index order, filters, a field bound to another
 * cursor, master–detail linking, and the table's controls during the walk. SetUp creates and fills
 * the table and lays out one detail band of six fields, the last of which is Cena with a mask.
 */
#include "PolishRegion.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/report/Items.h"
#include "platform/report/Report.h"
#include "tests/support/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tz::report;
using tz::db::FieldType;
using tz::db::Table;
using tz::db::Value;

namespace {

class TableReport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Table create;
        create.setDatabaseName(dir.path());
        create.setTableName("Towary.db");
        create.fieldDefs() = {{"Numer", FieldType::AutoInc}, {"Symbol", FieldType::Alpha, 20},
                              {"Cena", FieldType::Number},   {"Dzien", FieldType::Date},
                              {"Jest", FieldType::Logical},  {"Ile", FieldType::Integer}};
        // The primary index is on the AutoInc Numer, so the rows get numbers 1, 2, 3 in the order
        // they are appended.
        create.indexDefs() = {{"", {"Numer"}, true}, {"SymbolInd", {"Symbol"}}, {"IleInd", {"Ile"}}};
        create.createTable();

        table.setDatabaseName(dir.path());
        table.setTableName("Towary.db");
        table.open();
        const std::tuple<QString, Value, Value, Value, Value> rows[] = {
            {"Ser", 12.5, Value::date(QDate(2010, 5, 3)), true, 4},
            {"Chleb", Value(), Value(), Value(), Value()},
            {"Masło", 7.25, Value::date(QDate(2010, 5, 4)), false, 1},
        };
        for (const auto& [symbol, price, day, flag, count] : rows) {
            table.append();
            table.setFieldValue("Symbol", symbol);
            table.setFieldValue("Cena", price);
            table.setFieldValue("Dzien", day);
            table.setFieldValue("Jest", flag);
            table.setFieldValue("Ile", count);
            table.post();
        }

        report.setTable(table);
        Band& detail = report.setDetail("detail", 5, {"Arial", 8});
        double x = 0;
        for (const char* field : {"Symbol", "Cena", "Dzien", "Jest", "Ile"}) {
            detail.add<DataField>(field, field, Geometry{x, 0, 30});
            // Each box is 30 wide, and stepping by 31 leaves a gap of 1 between them.
            x += 31;
        }
        detail.add<DataField>("masked", "Cena", Geometry{x, 0, 30}).setMask("0.00");
    }

    // The printed rows, each as its cells joined by '|'.
    QStringList printed() {
        QStringList lines;
        for (const PreparedPage& page : report.prepare().pages) {
            // A QMap keeps its keys sorted, so grouping by top returns the rows in printing order,
            // with each row's cells in op order.
            QMap<double, QStringList> byTop;
            for (const PageOp& op : page.ops)
                if (op.kind == PageOp::Kind::Text)
                    byTop[op.rect.top()] << op.text;
            for (const QStringList& cells : byTop)
                lines << cells.join('|');
        }
        return lines;
    }

    const PolishRegion region;
    QTemporaryDir dir;
    Table table;
    Report report;
};

} // namespace

TEST_F(TableReport, PrintsTheCursorsRowsInItsIndexOrderWithTheirDisplayTexts) {
    table.setIndexName("SymbolInd");
    // The cursor is moved to the end, yet printing starts from the first row in SymbolInd order:
    // Chleb, Masło, Ser.
    table.last();
    // Chleb prints only its symbol and the masked 0,00, so its empty fields produce no text op.
    // Unmasked Cena prints 12,5, and the mask gives 12,50.
    EXPECT_EQ(printed(), (QStringList{"Chleb|0,00", "Masło|7,25|4.05.2010|False|1|7,25",
                                      "Ser|12,5|3.05.2010|True|4|12,50"}));
    EXPECT_TRUE(table.eof());
}

TEST_F(TableReport, PrintsOnlyTheRowsTheFilterAdmits) {
    table.setOnFilterRecord([](Table& t, bool& accept) { accept = !t.fieldByName("Cena").isNull(); });
    table.setFiltered(true);
    // Chleb is filtered out, and the other two print in primary-index order: Ser (1), then Masło
    // (3).
    EXPECT_EQ(printed(),
              (QStringList{"Ser|12,5|3.05.2010|True|4|12,50", "Masło|7,25|4.05.2010|False|1|7,25"}));

    table.setOnFilterRecord([](Table&, bool& accept) { accept = false; });
    // refresh makes the new filter apply before printing again.
    table.refresh();
    EXPECT_TRUE(printed().isEmpty()) << "no row, no page";
}

TEST_F(TableReport, FieldOfAnotherCursorPrintsTheRowThatCursorStandsOn) {
    Table supplier;
    supplier.setDatabaseName(dir.path());
    supplier.setTableName("Towary.db");
    supplier.open();
    ASSERT_TRUE(supplier.locate("Symbol", Value("Masło")));
    report.setPageHeader("header", 6, {"Arial", 8})
        .add<DataField>("supplier", "Symbol", Geometry{0, 0, 40}, supplier);
    // The header row has the smallest top, so it comes first.
    EXPECT_EQ(printed().first(), "Masło");
}

TEST_F(TableReport, PrintsOnlyTheDetailRowsOfTheMastersCurrentRow) {
    Table master;
    master.setDatabaseName(dir.path());
    master.setTableName("Towary.db");
    master.open();
    tz::db::DataSource masterSource;
    masterSource.setDataSet(&master);
    table.setIndexName("IleInd");
    table.setMasterSource(&masterSource);
    table.setMasterFields("Numer");
    master.first();
    // master.first stands on Numer 1. The detail rows are those whose Ile equals 1, and only Masło
    // has Ile 1.
    EXPECT_EQ(printed(), QStringList{"Masło|7,25|4.05.2010|False|1|7,25"});
}

TEST_F(TableReport, TheWalkKeepsTheTablesControlsStillAndResumesThemAfterwards) {
    bool stillThroughout = true;
    int rows = 0;
    // The callback gets the number of rows done and checks, on every call, that the table's
    // controls are disabled.
    report.prepare([&](int done) {
        rows = done;
        stillThroughout = stillThroughout && table.controlsDisabled();
    });
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(stillThroughout) << "a grid on the table would scroll through every row";
    // Once preparing ends, the controls are enabled again.
    EXPECT_FALSE(table.controlsDisabled());
}
