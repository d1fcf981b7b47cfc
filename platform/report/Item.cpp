#include "platform/report/Item.h"

namespace tz::report {

Item::Item(QString name, Geometry geometry) : name_(std::move(name)), geometry_(geometry) {}

Item& Item::setGeometry(Geometry geometry) {
    geometry_ = geometry;
    return *this;
}

Item& Item::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    return *this;
}

Item& Item::setFont(ReportFont font) {
    font_ = std::move(font);
    return *this;
}

Item& Item::useParentFont() {
    font_.reset();
    return *this;
}

Item& Item::setEnabled(bool enabled) {
    enabled_ = enabled;
    return *this;
}

Item& Item::setTransparent(bool transparent) {
    transparent_ = transparent;
    return *this;
}

Item& Item::setRightLine(bool rightLine) {
    rightLine_ = rightLine;
    return *this;
}

} // namespace tz::report
