#pragma once

#include "platform/report/Report.h"

#include <array>
#include <optional>

// Both purchase-line layouts print the same fourteen columns of TableTowary with the same two sums; only
// where each column stands, how it aligns and what is transparent differ between them.
constexpr int kPurchaseLineColumns = 14;

struct PurchaseColumnPlacement {
    double titleX;
    double titleWidth; // 0: sized to the title
    tz::report::Alignment titleAlignment;
    bool titleTransparent;
    double detailX;
    double detailWidth;
    tz::report::Alignment detailAlignment;
    bool detailTransparent;
    double detailHeight = 0; // 0: down to the band's bottom
};

struct PurchaseLineLayout {
    double titleTop;
    std::optional<PurchaseColumnPlacement> rowNumber; // the "Lp" column left of the others
    std::array<PurchaseColumnPlacement, kPurchaseLineColumns> columns;
    double netSumX;
};

// Adds the column titles to the page header, then the detail band `QRBand2` with the fields of the current
// purchase line and the summary band `QRBand3` with the net and gross totals of the whole report.
void addPurchaseLineColumns(tz::report::Report& report, tz::report::Band& header,
                            const PurchaseLineLayout& layout);
