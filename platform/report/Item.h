#pragma once

#include "platform/report/Regional.h"
#include "platform/report/ReportFont.h"
#include "platform/report/RowSource.h"

#include <optional>

namespace tz::report {

enum class Alignment { Left, Centre, Right };

// Millimetres from the left margin and the band's top. A width of 0 sizes the box to its text; a height of 0
// lets it reach down to the band's bottom.
struct Geometry {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct ItemContext {
    const RowSource* rows = nullptr;
    int page = 0;
    int detailNumber = 0;
    const Regional* regional = nullptr;
};

// A printable item of a band. Its box has a fixed size: text wraps inside it, a line too wide for it draws
// narrower, and what reaches below it is cut.
class Item {
public:
    Item(QString name, Geometry geometry);
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const QString& name() const { return m_name; }
    const Geometry& geometry() const { return m_geometry; }
    Item& setGeometry(Geometry geometry);

    Alignment alignment() const { return m_alignment; }
    Item& setAlignment(Alignment alignment);

    // Without a font of its own the item takes its band's font, and follows later changes of it.
    const std::optional<ReportFont>& ownFont() const { return m_font; }
    Item& setFont(ReportFont font);
    Item& useParentFont();

    bool isEnabled() const { return m_enabled; }
    Item& setEnabled(bool enabled);

    bool isTransparent() const { return m_transparent; }
    Item& setTransparent(bool transparent);

    bool hasRightLine() const { return m_rightLine; }
    Item& setRightLine(bool rightLine);

    virtual QString text(const ItemContext& context) const = 0;
    // Called once for every detail row, before the row prints.
    virtual void accumulate(const RowSource&) {}
    virtual void reset() {}

private:
    QString m_name;
    Geometry m_geometry;
    Alignment m_alignment = Alignment::Left;
    std::optional<ReportFont> m_font;
    bool m_enabled = true;
    bool m_transparent = false;
    bool m_rightLine = false;
};

} // namespace tz::report
