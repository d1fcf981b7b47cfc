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
    QStringList items() const { return items_; }
    void setColumns(int columns);

    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    NotifyEvent onClick;

private:
    void rebuild();
    void select(int index);

    QStringList items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    QButtonGroup* buttons_;
    QGridLayout* layout_;
};

} // namespace tz::forms
