/*
 * Turns a banded layout into a PreparedReport by walking its RowSource once. The three bands sit
 * in owned slots and are listed in header, detail, summary order. prepare resets every item and
 * lets every item of every band accumulate each row. It places the detail once per row through a
 * PageBuilder, and the page header opens each new page. preview feeds prepare's progress to a
 * modal window.
 */
#include "platform/report/Report.h"

#include "platform/forms/Guard.h"
#include "platform/report/PageBuilder.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportTexts.h"
#include "platform/report/TableRows.h"

namespace tz::report {

Report::Report(RowSource* rows) : m_rows(rows) {}

// Drops any owned TableRows; the caller keeps ownership of the source passed here, which may be
// null.
void Report::setRows(RowSource* rows) {
    m_rows = rows;
    m_ownRows.reset();
}

// The report owns this TableRows until the next setRows or setTable destroys it, so m_rows is
// repointed in the same step.
void Report::setTable(tz::db::Table& table) {
    m_ownRows = std::make_unique<TableRows>(table);
    m_rows = m_ownRows.get();
}

// Replacing a band destroys the previous one, so a reference returned by an earlier call dangles.
Band& Report::setPageHeader(QString name, double height, ReportFont font) {
    m_pageHeader = std::make_unique<Band>(std::move(name), height, std::move(font));
    return *m_pageHeader;
}

Band& Report::setDetail(QString name, double height, ReportFont font) {
    m_detail = std::make_unique<Band>(std::move(name), height, std::move(font));
    return *m_detail;
}

Band& Report::setSummary(QString name, double height, ReportFont font) {
    m_summary = std::make_unique<Band>(std::move(name), height, std::move(font));
    return *m_summary;
}

std::vector<Band*> Report::bands() const {
    std::vector<Band*> present;
    for (Band* band : {m_pageHeader.get(), m_detail.get(), m_summary.get()})
        if (band)
            present.push_back(band);
    return present;
}

Band& Report::band(const QString& name) const {
    for (Band* band : bands())
        if (band->name() == name)
            return *band;
    throw std::out_of_range(reportText(ReportText::NoSuchBand).arg(name).toStdString());
}

// Searches bands in header, detail, summary order and returns the first match, so a name used in
// two bands resolves to the earlier band.
Item* Report::findItem(const QString& name) const {
    for (Band* band : bands())
        if (Item* item = band->find(name))
            return item;
    return nullptr;
}

PreparedReport Report::prepare(const std::function<void(int)>& progress) {
    if (!m_rows)
        throw std::logic_error(reportText(ReportText::NoRows).toStdString());
    const std::vector<Band*> present = bands();
    // Every item's reset runs before any accumulate, so a second prepare starts from the same item
    // state as the first.
    for (Band* band : present)
        for (const auto& item : band->items())
            item->reset();

    PreparedReport prepared;
    const Regional regional = currentRegional();
    ItemContext context{m_rows, 0, 0, &regional};
    PageBuilder builder(m_page, prepared);
    // A band taller than a page still gets a page of its own instead of an endless run of headers.
    const auto startBand = [&](const Band& band) {
        if (builder.fits(band.height()))
            return;
        builder.newPage();
        // The page number is updated before the header is placed, so header items print the new
        // page's number.
        context.page = builder.pageNumber();
        if (m_pageHeader)
            builder.place(*m_pageHeader, context);
    };

    // The destructor calls endWalk, so the source's walk ends even when placing a band or the
    // progress callback throws.
    struct Walk {
        RowSource& rows;
        explicit Walk(RowSource& r) : rows(r) { rows.beginWalk(); }
        ~Walk() { rows.endWalk(); }
    } walk(*m_rows);
    m_rows->first();
    while (!m_rows->eof()) {
        // detailNumber is 1 for the first row; all bands' items accumulate the row before the
        // detail band is placed for it.
        ++context.detailNumber;
        for (Band* band : present)
            for (const auto& item : band->items())
                item->accumulate(*m_rows);
        if (m_detail) {
            startBand(*m_detail);
            builder.place(*m_detail, context);
        }
        if (progress)
            progress(context.detailNumber);
        m_rows->next();
    }
    // The summary prints only after at least one row.
    if (m_summary && context.detailNumber > 0) {
        startBand(*m_summary);
        builder.place(*m_summary, context);
    }
    builder.finish();
    return prepared;
}

void Report::preview(QWidget* parent) {
    PreviewWindow window(parent);
    window.setWindowModality(Qt::ApplicationModal);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    // -1 when there is no source; prepare then throws std::logic_error after the window is already
    // shown.
    const int total = m_rows ? m_rows->rowCount() : -1;
    window.showWorking(0, total);
    window.setReport(prepare([&window, total](int rowsDone) {
        // The window is refreshed only at multiples of 250 rows, e.g. 250, 500 and 750, not on
        // every row.
        if (rowsDone % 250 == 0)
            window.showWorking(rowsDone, total);
    }));
    // the windows behind still paint and run their handlers, each an action of its own
    tz::forms::NestedLoopScope loop;
    window.exec();
}

} // namespace tz::report
