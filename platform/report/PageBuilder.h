#pragma once

#include "platform/report/Band.h"
#include "platform/report/PreparedReport.h"

namespace tz::report {

struct PageSetup;

// Lays bands out one below the other, starting a new page when the next band does not fit.
class PageBuilder {
public:
    PageBuilder(const PageSetup& setup, PreparedReport& output);

    bool fits(double height) const;
    // Starts a page; the caller prints its page header.
    void newPage();
    int pageNumber() const { return m_output.pages.size() + (m_started ? 1 : 0); }
    // Hands the page being built to the output.
    void finish();
    void place(const Band& band, const ItemContext& context);

private:
    void placeItem(const Item& item, const Band& band, const ItemContext& context, PreparedPage& page);

    const PageSetup& m_setup;
    PreparedReport& m_output;
    PreparedPage m_page;
    bool m_started = false;
    double m_y = 0;
};

} // namespace tz::report
