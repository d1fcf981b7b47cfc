#pragma once

#include "platform/report/Item.h"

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
