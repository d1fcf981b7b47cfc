#pragma once

#include "platform/report/Band.h"
#include "platform/report/PreparedReport.h"

#include <functional>
#include <stdexcept>

class QWidget;

namespace tz::db {
class Table;
}

namespace tz::report {

// Millimetres; one column.
struct PageSetup {
    QSizeF paper{210, 297};
    double leftMargin = 10;
    double topMargin = 10;
    double rightMargin = 10;
    double bottomMargin = 10;

    double contentWidth() const { return paper.width() - leftMargin - rightMargin; }
};

// A banded layout bound to rows: the page header prints at the top of every page, the detail once per
// row, the summary once after the last row. Rows without any row give no page at all.
class Report {
public:
    explicit Report(RowSource* rows = nullptr);

    RowSource* rows() const { return m_rows; }
    void setRows(RowSource* rows);
    // Binds the report to a table cursor, walked as it stands when the report is prepared.
    void setTable(tz::db::Table& table);

    PageSetup& pageSetup() { return m_page; }
    const PageSetup& pageSetup() const { return m_page; }

    Band& setPageHeader(QString name, double height, ReportFont font);
    Band& setDetail(QString name, double height, ReportFont font);
    Band& setSummary(QString name, double height, ReportFont font);
    Band* pageHeader() const { return m_pageHeader.get(); }
    Band* detail() const { return m_detail.get(); }
    Band* summary() const { return m_summary.get(); }

    // The band or item of that name; throws std::out_of_range when there is none of that kind.
    Band& band(const QString& name) const;
    template <class T = Item> T& item(const QString& name) const {
        if (auto* found = dynamic_cast<T*>(findItem(name)))
            return *found;
        throw std::out_of_range("no report item " + name.toStdString());
    }

    // Walks the rows from the first; the callback hears the number of detail rows done so far.
    PreparedReport prepare(const std::function<void(int)>& progress = {});

    // Prepares the report, shows it in the preview window and returns once that window is closed.
    void preview(QWidget* parent = nullptr);

private:
    Item* findItem(const QString& name) const;
    std::vector<Band*> bands() const;

    RowSource* m_rows;
    std::unique_ptr<RowSource> m_ownRows;
    PageSetup m_page;
    std::unique_ptr<Band> m_pageHeader;
    std::unique_ptr<Band> m_detail;
    std::unique_ptr<Band> m_summary;
};

} // namespace tz::report
