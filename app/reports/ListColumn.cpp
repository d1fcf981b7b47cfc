/*
 * Lays out the columns of a ruled list report: for each column, a title in the header and a field
 * in the detail row at the same x, then hands both items to the caller's styling callback.
 */
#include "app/reports/ListColumn.h"

using namespace tz::report;

void addListColumns(Band& header, double titleTop, Band& detail, double detailTop,
                    std::span<const ListColumn> columns,
                    const std::function<void(const ListColumn&, Label& title, Item& field)>& finish) {
    for (const ListColumn& column : columns) {
        // Elements are compared by address, so only the span's final element goes unruled; an
        // empty span adds nothing.
        const bool ruled = &column != &columns.back();
        auto& title =
            header.add<Label>(column.titleItem, column.title,
                              Geometry{column.x, titleTop, column.titleSizedToText ? 0 : column.width});
        title.setRightLine(ruled);
        const Geometry box{column.x, detailTop, column.width};
        Item& field = column.field
                          ? static_cast<Item&>(detail.add<DataField>(column.detailItem, column.field, box))
                          : detail.add<SystemField>(column.detailItem, SystemData::DetailNumber, "", box);
        field.setRightLine(ruled);
        finish(column, title, field);
    }
}
