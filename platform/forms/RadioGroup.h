#pragma once

#include "platform/forms/Event.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace tz::forms {

// A captioned group of exclusive choices; its click handler runs whenever the item index changes,
// whether the user picks another item or code sets the index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const QString& caption = QString(), QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const { return m_items; }
    void setColumns(int columns);

    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);

    NotifyEvent onClick;

private:
    void rebuild();
    void select(int index);

    QStringList m_items;
    int m_columns = 1;
    int m_itemIndex = -1;
    QButtonGroup* m_buttons;
    QGridLayout* m_layout;
};

} // namespace tz::forms
