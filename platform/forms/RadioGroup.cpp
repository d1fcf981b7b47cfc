#include "platform/forms/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace tz::forms {

RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && id != itemIndex_) {
            itemIndex_ = id;
            onClick(this);
        }
    });
}

void RadioGroup::setItems(const QStringList& items) {
    items_ = items;
    itemIndex_ = -1;
    rebuild();
}

void RadioGroup::setColumns(int columns) {
    columns_ = qMax(1, columns);
    rebuild();
}

void RadioGroup::rebuild() {
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        delete button;
    }
    const int rows = (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        buttons_->addButton(button, i);
        layout_->addWidget(button, i % qMax(1, rows), i / qMax(1, rows));
    }
    select(itemIndex_);
}

void RadioGroup::select(int index) {
    if (index < 0 || index >= items_.size()) {
        buttons_->setExclusive(false);
        for (QAbstractButton* button : buttons_->buttons())
            button->setChecked(false);
        buttons_->setExclusive(true);
        return;
    }
    buttons_->button(index)->setChecked(true);
}

void RadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= items_.size() || index == itemIndex_)
        return;
    if (index == -1) {
        itemIndex_ = -1;
        select(-1);
        onClick(this);
        return;
    }
    select(index); // the toggle signal records the index and runs the handler
}

} // namespace tz::forms
