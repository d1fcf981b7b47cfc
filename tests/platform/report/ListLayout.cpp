/*
 * Builds the test report of a ruled list. The page header holds a title, date and page number;
 * then, for each column, the header gets a bold title and the detail band a cell. Cells are either
 * the row number or a data field. A summary band adds up Cena. makeRows fills a MemoryRowSource
 * whose values follow the order of list::fields.
 */
#include "ListLayout.h"

#include "platform/report/Items.h"

using namespace tz::report;

namespace list {

std::unique_ptr<Report> makeReport(RowSource& rows) {
    auto report = std::make_unique<Report>(&rows);
    Band& header = report->setPageHeader("header", headerHeight, {"Times New Roman", 9});
    header.add<Label>("title", "Dostawcy Firmy", Geometry{68.3, 2.1}).setFont({"Times New Roman", 14, true});
    header.add<SystemField>("date", SystemData::Date, "Data: ", Geometry{135.7, 2.4}).setFont({"Arial", 8});
    header.add<SystemField>("page", SystemData::PageNumber, "Strona: ", Geometry{135.7, 6.3})
        .setFont({"Arial", 8});

    Band& detail = report->setDetail("detail", detailHeight, {"Times New Roman", 9});
    for (const Column& column : columns) {
        // Compares addresses to find the last column, which alone gets no rule on its right.
        const bool last = &column == &std::end(columns)[-1];
        Item& title = header.add<Label>("title" + column.title, column.title,
                                        Geometry{column.x, titleTop, column.width});
        title.setFont({"Times New Roman", 9, true}).setRightLine(!last);
        // The column with an empty field is the row-number column; its title is centred and its
        // cell is a DetailNumber system field.
        if (column.field.isEmpty())
            title.setAlignment(Alignment::Centre);

        const Geometry box{column.x, detailTop, column.width};
        Item& cell =
            column.field.isEmpty()
                ? static_cast<Item&>(detail.add<SystemField>("number", SystemData::DetailNumber, "", box))
                : detail.add<DataField>("field" + column.field, column.field, box);
        cell.setRightLine(!last);
        if (column.field.isEmpty() || column.field == "NrKol" || column.field == "Cena")
            cell.setAlignment(Alignment::Right);
    }
    // The item name comes from "field" + "Cena", as built in the loop above.
    report->item<DataField>("fieldCena").setMask("0.00");

    Band& summary = report->setSummary("summary", 5.3, {"Times New Roman", 8, true});
    // The total sits at the same x as the Cena column and sums that field with the same mask.
    summary.add<SumField>("sumCena", "Cena", "0.00", Geometry{sumX, 0.5, 20}).setAlignment(Alignment::Right);
    return report;
}

const Column& column(const QString& field) {
    for (const Column& c : columns)
        if (c.field == field)
            return c;
    // Throws for a field that no column shows, including the Faktura-less lookups of an empty
    // string.
    throw std::invalid_argument("no column for " + field.toStdString());
}

std::unique_ptr<MemoryRowSource> makeRows(int count) {
    auto rows = std::make_unique<MemoryRowSource>(fields);
    for (int n = 1; n <= count; ++n)
        rows->append({QString("S%1").arg(n), QString("Ulica %1").arg(n), n, n + 0.5, n % 2 == 0});
    return rows;
}

} // namespace list
