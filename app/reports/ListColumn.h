#pragma once

#include "platform/report/Band.h"
#include "platform/report/Items.h"

#include <functional>
#include <span>

// One column of a ruled list report: its title in the page header, its field in the detail row and,
// where it has one, its sum in the summary.
struct ListColumn {
    const char* titleItem;
    const char* title;
    const char* detailItem;
    const char* field; // none: the detail number
    double x;
    double width;
    tz::report::Alignment alignment = tz::report::Alignment::Left;
    bool detailTransparent = false;
    const char* sumItem = nullptr;
    bool titleSizedToText = false; // otherwise the title is as wide as the column
};

// Adds each column's title to the header and its field (the detail number where it names none) to the
// detail row, both ruled on the right but in the last column; `finish` then styles the pair as the
// report draws it.
void addListColumns(
    tz::report::Band& header, double titleTop, tz::report::Band& detail, double detailTop,
    std::span<const ListColumn> columns,
    const std::function<void(const ListColumn&, tz::report::Label& title, tz::report::Item& field)>& finish);
