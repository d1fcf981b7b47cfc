#pragma once

#include "platform/report/Item.h"

#include <memory>
#include <vector>

namespace tz::report {

// A horizontal strip of fixed height across the page, framed on all four sides.
class Band {
public:
    Band(QString name, double height, ReportFont font);

    const QString& name() const { return m_name; }
    double height() const { return m_height; }

    // Items without a font of their own follow every change made here.
    ReportFont& font() { return m_font; }
    const ReportFont& font() const { return m_font; }

    template <class T, class... Args> T& add(Args&&... args) {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *item;
        m_items.push_back(std::move(item));
        return ref;
    }

    const std::vector<std::unique_ptr<Item>>& items() const { return m_items; }
    Item* find(const QString& name) const;

private:
    QString m_name;
    double m_height;
    ReportFont m_font;
    std::vector<std::unique_ptr<Item>> m_items;
};

} // namespace tz::report
