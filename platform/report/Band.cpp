#include "platform/report/Band.h"

namespace tz::report {

Band::Band(QString name, double height, ReportFont font)
    : m_name(std::move(name)), m_height(height), m_font(std::move(font)) {}

// A linear search in insertion order: with duplicate names the first added item wins, and nullptr
// means no item has that name.
Item* Band::find(const QString& name) const {
    for (const auto& item : m_items)
        if (item->name() == name)
            return item.get();
    return nullptr;
}

} // namespace tz::report
