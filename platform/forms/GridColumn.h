#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace tz::forms {

// One column of a data grid: its field, its title (the field's name when none is set), width in
// pixels (the grid's default when none), title font and colour, cell font and background, read-only.
struct GridColumn {
    GridColumn() = default;
    GridColumn(const QString& field, const QString& caption = QString(), int pixels = -1)
        : fieldName(field), title(caption), width(pixels) {}

    QString fieldName;
    QString title;
    int width = -1;
    std::optional<QFont> titleFont;
    std::optional<QColor> titleColor;
    Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<QFont> font;
    std::optional<QColor> color;
    bool readOnly = false;
    QString displayFormat; // "0.00"

    QString caption() const { return title.isEmpty() ? fieldName : title; }
};

} // namespace tz::forms
