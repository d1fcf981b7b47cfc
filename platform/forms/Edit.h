#pragma once

#include "platform/forms/Event.h"

#include <QLineEdit>

namespace tz::forms {

// A one-line edit. Its change handler runs on every change of the text, typed or set by code.
// With capitals only, typed and shown letters are capitals.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    void setCapitalsOnly(bool on);
    bool capitalsOnly() const { return m_capitals; }
    void setText(const QString& text);

    NotifyEvent onChange;
    NotifyEvent onClick;
    NotifyEvent onEnter;
    NotifyEvent onExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QString shown(const QString& text) const { return m_capitals ? text.toUpper() : text; }

private:
    bool m_capitals = false;
};

} // namespace tz::forms
