/*
 * Shows a list of texts as exclusive radio buttons in columns and keeps m_itemIndex as the index
 * it reports. The idToggled handler records a pick, by the user or by code, and runs onClick.
 * setItemIndex(-1) is the one path that clears the choice and runs onClick itself. setItems and
 * setColumns rebuild every button, and setItems first resets the index to -1.
 */
#include "platform/forms/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace tz::forms {

RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this)), m_layout(new QGridLayout(this)) {
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Each button's id is its item's position, set in rebuild; comparing with m_itemIndex
        // keeps a recheck of the recorded item from running onClick again.
        if (checked && id != m_itemIndex) {
            m_itemIndex = id;
            onClick(this);
        }
    });
}

void RadioGroup::setItems(const QStringList& items) {
    m_items = items;
    // Reset before rebuild, so rebuild's select(-1) only unchecks and runs no onClick.
    m_itemIndex = -1;
    rebuild();
}

void RadioGroup::setColumns(int columns) {
    m_columns = qMax(1, columns);
    rebuild();
}

void RadioGroup::rebuild() {
    for (QAbstractButton* button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    // Buttons fill column by column, and rows is items divided by columns, rounded up. Example: 5
    // items in 2 columns give 3 rows, so items 0–2 go in column 0 and items 3–4 in column 1.
    const int rows = (static_cast<int>(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto* button = new QRadioButton(m_items[i], this);
        m_buttons->addButton(button, i);
        m_layout->addWidget(button, i % qMax(1, rows), i / qMax(1, rows));
    }
    // Rechecks the recorded index on the new buttons; because it already equals m_itemIndex, the
    // handler runs no onClick.
    select(m_itemIndex);
}

void RadioGroup::select(int index) {
    if (index < 0 || index >= m_items.size()) {
        // Exclusivity is off while unchecking, because an exclusive group will not let its checked
        // button be unchecked.
        m_buttons->setExclusive(false);
        for (QAbstractButton* button : m_buttons->buttons())
            button->setChecked(false);
        m_buttons->setExclusive(true);
        return;
    }
    m_buttons->button(index)->setChecked(true);
}

void RadioGroup::setItemIndex(int index) {
    // An index out of range or equal to the current one is ignored and runs no onClick.
    if (index < -1 || index >= m_items.size() || index == m_itemIndex)
        return;
    if (index == -1) {
        m_itemIndex = -1;
        select(-1);
        onClick(this);
    } else {
        select(index); // the toggle signal records the index and runs the handler
    }
    raiseCarriedError();
}

} // namespace tz::forms
