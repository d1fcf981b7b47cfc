#pragma once

#include "platform/forms/Event.h"

#include <QDateEdit>

namespace tz::forms {

// A drop-down date picker in the regional short date format; its change handler runs when the user
// changes the date, not when code sets it. Arrows and digits work on the selected section; a date
// typed over the whole selected text is read whole when the typing ends (Enter, leaving, any other
// key), and one that forms no date is refused with a box while the picker keeps the date it held
// when the typing began.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    void setDate(const QDate& date);

    NotifyEvent onChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool startsWholeDate(const QKeyEvent& event) const;
    static bool editsWholeDate(const QKeyEvent& event);
    void endWholeDate();
    void showDate();

    bool m_settingByCode = false;
    bool m_typingWholeDate = false;
    QString m_typed;
    QDate m_heldDate; // the date when the whole-date typing began
};

} // namespace tz::forms
