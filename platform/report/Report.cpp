#include "platform/report/Report.h"

#include "platform/report/PageBuilder.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportTexts.h"
#include "platform/report/TableRows.h"

namespace tz::report {

Report::Report(RowSource* rows) : rows_(rows) {}

void Report::setRows(RowSource* rows) {
    rows_ = rows;
    ownRows_.reset();
}

void Report::setTable(tz::db::Table& table) {
    ownRows_ = std::make_unique<TableRows>(table);
    rows_ = ownRows_.get();
}

Band& Report::setPageHeader(QString name, double height, ReportFont font) {
    pageHeader_ = std::make_unique<Band>(std::move(name), height, std::move(font));
    return *pageHeader_;
}

Band& Report::setDetail(QString name, double height, ReportFont font) {
    detail_ = std::make_unique<Band>(std::move(name), height, std::move(font));
    return *detail_;
}

Band& Report::setSummary(QString name, double height, ReportFont font) {
    summary_ = std::make_unique<Band>(std::move(name), height, std::move(font));
    return *summary_;
}

std::vector<Band*> Report::bands() const {
    std::vector<Band*> present;
    for (Band* band : {pageHeader_.get(), detail_.get(), summary_.get()})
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

Item* Report::findItem(const QString& name) const {
    for (Band* band : bands())
        if (Item* item = band->find(name))
            return item;
    return nullptr;
}

PreparedReport Report::prepare(const std::function<void(int)>& progress) {
    if (!rows_)
        throw std::logic_error(reportText(ReportText::NoRows).toStdString());
    const std::vector<Band*> present = bands();
    for (Band* band : present)
        for (const auto& item : band->items())
            item->reset();

    PreparedReport prepared;
    const Regional regional = currentRegional();
    ItemContext context{rows_, 0, 0, &regional};
    PageBuilder builder(page_, prepared);
    // A band taller than a page still gets a page of its own instead of an endless run of headers.
    const auto startBand = [&](const Band& band) {
        if (builder.fits(band.height()))
            return;
        builder.newPage();
        context.page = builder.pageNumber();
        if (pageHeader_)
            builder.place(*pageHeader_, context);
    };

    struct Walk {
        RowSource& rows;
        explicit Walk(RowSource& r) : rows(r) { rows.beginWalk(); }
        ~Walk() { rows.endWalk(); }
    } walk(*rows_);
    rows_->first();
    while (!rows_->eof()) {
        ++context.detailNumber;
        for (Band* band : present)
            for (const auto& item : band->items())
                item->accumulate(*rows_);
        if (detail_) {
            startBand(*detail_);
            builder.place(*detail_, context);
        }
        if (progress)
            progress(context.detailNumber);
        rows_->next();
    }
    if (summary_ && context.detailNumber > 0) {
        startBand(*summary_);
        builder.place(*summary_, context);
    }
    builder.finish();
    return prepared;
}

void Report::preview(QWidget* parent) {
    PreviewWindow window(parent);
    window.setWindowModality(Qt::ApplicationModal);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    const int total = rows_ ? rows_->rowCount() : -1;
    window.showWorking(0, total);
    window.setReport(prepare([&window, total](int rowsDone) {
        if (rowsDone % 250 == 0)
            window.showWorking(rowsDone, total);
    }));
    window.exec();
}

} // namespace tz::report
