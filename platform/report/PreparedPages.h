#pragma once

#include "platform/report/Item.h"
#include "platform/report/ReportFont.h"

#include <QByteArray>
#include <QHash>
#include <QLineF>
#include <QRectF>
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

// The pages of a report, each kept as a few bytes per drawing step and unpacked when it is drawn:
// a year of purchases makes thousands of pages. Coordinates and fonts repeat from row to row and
// page to page, so each distinct one is kept once and the steps refer to it by number; every value
// comes back exactly as it went in.
class PreparedPages {
public:
    int size() const { return int(m_pages.size()); }
    bool empty() const { return m_pages.empty(); }
    PreparedPage operator[](int index) const;
    PreparedPage at(int index) const;
    void push_back(const PreparedPage& page);

    class const_iterator {
    public:
        const_iterator(const PreparedPages* pages, int index) : m_pages(pages), m_index(index) {}
        PreparedPage operator*() const { return (*m_pages)[m_index]; }
        const_iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        const PreparedPages* m_pages;
        int m_index;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    quint32 valueNumber(double value);
    quint32 fontNumber(const ReportFont& font);
    void putRect(QByteArray& out, const QRectF& rect);

    std::vector<QByteArray> m_pages;
    std::vector<double> m_values;
    QHash<quint64, quint32> m_valueNumbers;
    std::vector<ReportFont> m_fonts;
    QByteArray m_scratch;
};

} // namespace tz::report
