// A report of 10,000 purchase-like rows of a table file, in fifteen ruled columns with two sums, to PDF.
#include "platform/db/Table.h"
#include "platform/report/Items.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/Report.h"
#include "platform/report/TableRows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tz::report;
using tz::db::FieldType;
using tz::db::Table;

namespace {

// The number of rows the table is filled with, and the row count behind the rows_per_s rate.
constexpr int rowCount = 10000;

// One printed column, tied to at most one table field: title heads the column, x and width place
// it on the page, and type is also the field type used when the table is created.
struct Column {
    const char* title;
    const char* field;
    double x;
    double width;
    Alignment alignment;
    // A null field marks the row-number column, which prints the detail number instead of a field.
    FieldType type; // Number fields print with the mask "0.00"
};

// Fourteen of the fifteen entries have a field, and their order must match the order of the values
// array in PurchaseTable, because values are assigned by position.
const Column columns[] = {
    {"Lp", nullptr, 0.5, 6.1, Alignment::Right, FieldType::Alpha},
    {"Dostawca", "Dostawca", 7.1, 18.5, Alignment::Left, FieldType::Alpha},
    {"Ilość", "Ilosc", 25.9, 6.9, Alignment::Right, FieldType::Number},
    {"J.m.", "JednostkaMiary", 33.1, 10.1, Alignment::Centre, FieldType::Alpha},
    {"Fakt.", "CzyBylaFaktura", 43.7, 7.4, Alignment::Centre, FieldType::Logical},
    {"C. Netto", "CenaNetto", 51.6, 11.9, Alignment::Right, FieldType::Number},
    {"W.Netto", "WartoscNetto", 63.8, 12.4, Alignment::Right, FieldType::Number},
    {"Vat", "VatTyp", 76.5, 6.1, Alignment::Centre, FieldType::Alpha},
    {"C.Brutto", "CenaBrutto", 82.8, 12.4, Alignment::Right, FieldType::Number},
    {"W.Brutto", "WartoscBrutto", 95.5, 12.7, Alignment::Right, FieldType::Number},
    {"C.Refer.", "CenaReferencyjna", 108.7, 12.7, Alignment::Right, FieldType::Number},
    {"Gr.Tow.", "Grupa", 121.7, 14.0, Alignment::Left, FieldType::Alpha},
    {"Inf.", "JakaCenaRef", 136.3, 7.7, Alignment::Centre, FieldType::Alpha},
    {"Data", "DataZakupuString", 144.2, 15.9, Alignment::Centre, FieldType::Alpha},
    {"Nazwa towaru", "Symbol", 160.3, 28.6, Alignment::Left, FieldType::Alpha},
};

// A purchase table of rowCount lines in a table file of its own.
class PurchaseTable {
public:
    // Creates the table file with Numer plus one field per column that has a field, each declared
    // with size 40 whatever its type, then opens m_table on the same file and appends rowCount
    // rows.
    PurchaseTable() {
        Table create;
        create.setDatabaseName(m_dir.path());
        create.setTableName("Towary.DB");
        create.fieldDefs() = {{"Numer", FieldType::AutoInc}};
        for (const Column& column : columns)
            if (column.field)
                create.fieldDefs().append({column.field, column.type, 40});
        create.indexDefs() = {{"", {"Numer"}, true}};
        create.createTable();

        m_table.setDatabaseName(m_dir.path());
        m_table.setTableName("Towary.DB");
        m_table.open();
        for (int n = 0; n < rowCount; ++n) {
            // For n = 100: 100 % 97 = 3, so price = 1 + 3 × 0.37 = 2.11; quantity = 1 + 100 % 13 =
            // 10, giving a net value of 21.1 and a gross value of about 25.74.
            const double price = 1 + n % 97 * 0.37;
            const double quantity = 1 + n % 13;
            // The fourteen values follow the order of the columns that have a field, from Dostawca
            // through Symbol; the Lp column has no entry.
            const tz::db::Value values[] = {QString("Hurtownia nr %1 spółka z o.o.").arg(n % 40),
                                            quantity,
                                            "kg",
                                            n % 3 != 0,
                                            price,
                                            price * quantity,
                                            "22",
                                            price * 1.22,
                                            price * quantity * 1.22,
                                            price * 1.1,
                                            QString("Grupa %1").arg(n % 12),
                                            n % 2 ? "+" : "-",
                                            QString("%1 maja").arg(1 + n % 31),
                                            QString("Towar %1").arg(n % 500)};
            m_table.append();
            // i advances only on columns with a field, so values[0] goes to Dostawca and the Lp
            // column is skipped.
            int i = 0;
            for (const Column& column : columns)
                if (column.field)
                    m_table.setFieldValue(column.field, values[i++]);
            m_table.post();
        }
        // m_table stays open after the flush, because the report reads its rows through table().
        m_table.flush();
    }

    Table& table() { return m_table; }

private:
    // m_dir is declared before m_table, so the folder exists when the table opens, and by the
    // language's reverse order of destruction the table is destroyed before the folder is removed.
    QTemporaryDir m_dir;
    Table m_table;
};

// Builds a report of three bands over rows: a page header with titles and a rule, one detail line
// per row, and a summary with two sums.
std::unique_ptr<Report> purchaseReport(RowSource& rows) {
    auto report = std::make_unique<Report>(&rows);
    Band& header = report->setPageHeader("header", 24.1, {"Times New Roman", 9});
    header.add<Label>("title", "Towary kupione  za okres", Geometry{63.5, 1.3})
        .setFont({"Times New Roman", 10, true});
    header.add<SystemField>("date", SystemData::Date, "Data:  ", Geometry{152.4, 2.1});
    header.add<SystemField>("page", SystemData::PageNumber, "Strona : ", Geometry{152.7, 7.1});
    // A line of 119 underscores, drawn transparent, rules the header across a width of 189.2.
    header.add<Label>("rule", QString(119, '_'), Geometry{0, 14.3, 189.2}).setTransparent(true);
    Band& detail = report->setDetail("detail", 4.8, {"Times New Roman", 8});
    for (const Column& column : columns) {
        // Compares addresses to find the final array entry, so every column except the last draws
        // a right-hand line.
        const bool last = &column == &std::end(columns)[-1];
        // Header labels are named "t" plus the title, for example "tLp" or "tVat".
        header.add<Label>(QString("t") + column.title, column.title, Geometry{column.x, 19.1, column.width})
            .setFont({"Times New Roman", 9, true})
            .setRightLine(!last);
        const Geometry box{column.x, 0, column.width};
        // A column with a field gets a DataField named after that field; the Lp column gets the
        // system field "number", which prints the detail number.
        Item& cell = column.field ? static_cast<Item&>(detail.add<DataField>(column.field, column.field, box))
                                  : detail.add<SystemField>("number", SystemData::DetailNumber, "", box);
        cell.setAlignment(column.alignment).setRightLine(!last);
        // Every Number column has a field, so the cell here was created as a DataField and the
        // cast matches it.
        if (column.type == FieldType::Number)
            static_cast<DataField&>(cell).setMask("0.00");
    }
    Band& summary = report->setSummary("summary", 5.3, {"Times New Roman", 8, true});
    // The two sums total the WartoscNetto and WartoscBrutto fields over all rows, printed with two
    // decimals.
    summary.add<SumField>("sumNetto", "WartoscNetto", "0.00", Geometry{53.7, 0, 21.2})
        .setAlignment(Alignment::Right);
    summary.add<SumField>("sumBrutto", "WartoscBrutto", "0.00", Geometry{85.7, 0, 22.5})
        .setAlignment(Alignment::Right);
    return report;
}

// The table and report are built once outside the timed loop, so each iteration times only
// prepare() and writing the PDF, overwriting the same file each time.
void PurchaseReportToPdf(benchmark::State& state) {
    PurchaseTable purchases;
    TableRows rows(purchases.table());
    auto report = purchaseReport(rows);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        const PreparedReport prepared = report->prepare();
        pages = prepared.pageCount();
        if (!writePdf(prepared, dir.filePath("purchases.pdf")))
            state.SkipWithError("no PDF written");
    }
    // pages is taken from the last iteration; an iteration-invariant rate multiplies the value by
    // the iteration count and divides by the total time, so with 3 iterations over 6 s, 200 pages
    // give 100 pages per second.
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["rows_per_s"] =
        benchmark::Counter(rowCount, benchmark::Counter::kIsIterationInvariantRate);
    // When the variable names a path, the last PDF is copied there; QFile::copy does not replace
    // an existing file, so an old file at that path stays as it is.
    if (const QByteArray keep = qgetenv("TALERZAN_BENCH_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(dir.filePath("purchases.pdf"), QString::fromLocal8Bit(keep));
}

// Times preparing the report alone, without writing it, so the cost of the PDF output can be read
// off against PurchaseReportToPdf.
void PurchaseReportPrepareOnly(benchmark::State& state) {
    PurchaseTable purchases;
    TableRows rows(purchases.table());
    auto report = purchaseReport(rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(report->prepare().pageCount());
    state.counters["rows_per_s"] =
        benchmark::Counter(rowCount, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// Each benchmark runs exactly three iterations and reports its times in seconds.
BENCHMARK(PurchaseReportToPdf)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(PurchaseReportPrepareOnly)->Unit(benchmark::kSecond)->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is created before the benchmark library starts, and it stays alive
    // for every benchmark run.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
