#pragma once

#include "platform/forms/Event.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace tz::forms {

// A list box with an optional edit part. Picking an item runs the click handler and then the change
// handler; typing runs the change handler alone; selecting an item or setting the text by code runs
// neither.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // With typing allowed (a drop-down) or a pick-only list.
    void setTypingAllowed(bool allowed);

    QString text() const { return currentText(); }
    void setText(const QString& text);
    // The item whose text equals the shown text exactly, -1 when none does.
    int itemIndex() const;
    void setItemIndex(int index);

    NotifyEvent onClick;
    NotifyEvent onChange;

private:
    void wireEditor();

    QPointer<QLineEdit> m_wired;
};

} // namespace tz::forms
