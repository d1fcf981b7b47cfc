#pragma once

#include "platform/report/PreparedPages.h"

#include <QSizeF>

namespace tz::report {

// The pages of a report as built once; every output draws from them.
class PreparedReport {
public:
    QSizeF paperSize{210, 297};
    PreparedPages pages;

    int pageCount() const { return pages.size(); }

    // Throws std::runtime_error when the file cannot be written or is no prepared report.
    void save(const QString& path) const;
    static PreparedReport load(const QString& path);
};

} // namespace tz::report
