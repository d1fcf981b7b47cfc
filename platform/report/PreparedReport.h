#pragma once

#include "platform/report/Item.h"
#include "platform/report/ReportFont.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace tz::report {

// One drawing step of a prepared page, in millimetres from the paper's top-left corner.
struct PageOp {
    enum class Kind : quint8 { Fill, Line, Text };
    Kind kind = Kind::Fill;
    QRectF rect; // Fill: the area; Text: the line of text
    QLineF line; // Line
    QRectF clip; // Text: the item's box
    ReportFont font;
    QString text;
    Alignment alignment = Alignment::Left;
};

struct PreparedPage {
    std::vector<PageOp> ops;
};

// The pages of a report as built once; every output draws from them.
class PreparedReport {
public:
    QSizeF paperSize{210, 297};
    std::vector<PreparedPage> pages;

    int pageCount() const { return int(pages.size()); }

    // Throws std::runtime_error when the file cannot be written or is no prepared report.
    void save(const QString& path) const;
    static PreparedReport load(const QString& path);
};

} // namespace tz::report
