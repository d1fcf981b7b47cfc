/*
 * Splits a filter of alternating caption and mask parts into drop-down items and a parallel mask
 * list. Choosing an item passes its mask to a linked file list, guarded, then fires onChange.
 */
#include "platform/forms/FilterList.h"

#include "platform/forms/FileList.h"

namespace tz::forms {

FilterList::FilterList(QWidget* parent) : QComboBox(parent) {
    setFilter(QStringLiteral("Wszystkie pliki (*.*)|*.*"));
    connect(this, &QComboBox::activated, this, [this] {
        if (m_files)
            guarded([&] { m_files->setMask(mask()); });
        onChange(this);
    });
}

void FilterList::setFilter(const QString& filter) {
    clear();
    m_masks.clear();
    const QStringList parts = filter.split(u'|');
    // A last part without a partner is dropped: "A|*.a|B" gives one item.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        addItem(parts[i]);
        m_masks.append(parts[i + 1]);
    }
}

QString FilterList::mask() const {
    // With no current item (index -1) the list gives the all-files mask.
    return m_masks.value(currentIndex(), QStringLiteral("*.*"));
}

} // namespace tz::forms
