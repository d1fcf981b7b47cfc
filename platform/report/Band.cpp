#include "platform/report/Band.h"

namespace tz::report {

Band::Band(QString name, double height, ReportFont font)
    : name_(std::move(name)), height_(height), font_(std::move(font)) {}

Item* Band::find(const QString& name) const {
    for (const auto& item : items_)
        if (item->name() == name)
            return item.get();
    return nullptr;
}

} // namespace tz::report
