/*
 * Stores an item's name, geometry and settings. Each setter returns the item itself, so settings
 * can be chained in one expression.
 */
#include "platform/report/Item.h"

namespace tz::report {

Item::Item(QString name, Geometry geometry) : m_name(std::move(name)), m_geometry(geometry) {}

Item& Item::setGeometry(Geometry geometry) {
    m_geometry = geometry;
    return *this;
}

Item& Item::setAlignment(Alignment alignment) {
    m_alignment = alignment;
    return *this;
}

Item& Item::setFont(ReportFont font) {
    m_font = std::move(font);
    return *this;
}

Item& Item::useParentFont() {
    // An empty optional makes the item take its band's font from now on.
    m_font.reset();
    return *this;
}

Item& Item::setEnabled(bool enabled) {
    m_enabled = enabled;
    return *this;
}

Item& Item::setTransparent(bool transparent) {
    m_transparent = transparent;
    return *this;
}

Item& Item::setRightLine(bool rightLine) {
    m_rightLine = rightLine;
    return *this;
}

} // namespace tz::report
