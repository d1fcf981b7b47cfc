#pragma once

#include "platform/report/Item.h"

#include <memory>
#include <vector>

namespace tz::report {

// A horizontal strip of fixed height across the page, framed on all four sides.
class Band {
public:
    Band(QString name, double height, ReportFont font);

    const QString& name() const { return name_; }
    double height() const { return height_; }

    // Items without a font of their own follow every change made here.
    ReportFont& font() { return font_; }
    const ReportFont& font() const { return font_; }

    template <class T, class... Args> T& add(Args&&... args) {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *item;
        items_.push_back(std::move(item));
        return ref;
    }

    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
    Item* find(const QString& name) const;

private:
    QString name_;
    double height_;
    ReportFont font_;
    std::vector<std::unique_ptr<Item>> items_;
};

} // namespace tz::report
