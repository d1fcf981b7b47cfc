/*
 * A date edit with a calendar popup, in the regional short format, that reports only changes made
 * by the user and adds whole-date typing. A digit typed over a fully selected text starts that
 * typing. From then on keys are collected in m_typed and shown as typed rather than read by the
 * sections. Any other key, a click or leaving the picker ends it through endWholeDate, which reads
 * the text and then either takes the date or restores the date held when the typing began.
 */
#include "platform/forms/DatePicker.h"

#include "platform/forms/FormTexts.h"
#include "platform/forms/Messages.h"
#include "platform/os/DateFormat.h"
#include "platform/os/Errors.h"
#include "platform/os/RegionalLocale.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tz::forms {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    auto* calendar = new QCalendarWidget(this);
    calendar->setFirstDayOfWeek(Qt::Sunday);
    setCalendarWidget(calendar);
    setLocale(tz::os::regionalLocale());
    calendar->setLocale(locale());
    setDisplayFormat(locale().dateFormat(QLocale::ShortFormat));
    // The flag that setDate raises keeps changes made by code from reaching onChange.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_settingByCode)
            onChange(this);
    });
}

void DatePicker::setDate(const QDate& date) {
    m_settingByCode = true;
    QDateEdit::setDate(date);
    m_settingByCode = false;
}

namespace {

bool typesCharacter(const QKeyEvent& event) {
    // A printable character with no modifier beyond Shift or keypad; Ctrl or Alt combinations
    // count as commands, not typing.
    return !event.text().isEmpty() && event.text().at(0).isPrint() &&
           !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

} // namespace

bool DatePicker::startsWholeDate(const QKeyEvent& event) const {
    const QString text = lineEdit()->text();
    // Example: select the whole date, press 1, and the typing of a whole date begins.
    return !text.isEmpty() && lineEdit()->selectedText() == text && typesCharacter(event) &&
           event.text().at(0).isDigit();
}

bool DatePicker::editsWholeDate(const QKeyEvent& event) {
    return event.key() == Qt::Key_Backspace || typesCharacter(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (!m_typingWholeDate && startsWholeDate(*event)) {
        m_typingWholeDate = true;
        m_typed.clear();
        m_heldDate = date();
    }
    if (m_typingWholeDate && editsWholeDate(*event)) {
        if (event->key() == Qt::Key_Backspace)
            m_typed.chop(1);
        else
            m_typed += event->text();
        // Shown only: the sections' own reading would carry a digit on into the next section.
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(m_typed);
        return;
    }
    // Escape drops what was typed. The picker's date did not change during the typing, so showDate
    // only redraws it.
    if (m_typingWholeDate && event->key() == Qt::Key_Escape) {
        m_typingWholeDate = false;
        showDate();
        return;
    }
    endWholeDate();
    QDateEdit::keyPressEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    endWholeDate();
    QDateEdit::mousePressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    endWholeDate();
    QDateEdit::focusOutEvent(event);
}

void DatePicker::endWholeDate() {
    if (!m_typingWholeDate)
        return;
    m_typingWholeDate = false;
    QDate read;
    try {
        read = tz::os::readShortDate(m_typed);
    } catch (const tz::os::ConvertError&) {
    }
    // A date outside the minimum or maximum is refused like an unreadable one; a ConvertError
    // leaves read invalid.
    const bool taken = read.isValid() && read >= minimumDate() && read <= maximumDate();
    QDateEdit::setDate(taken ? read : m_heldDate);
    showDate();
    if (!taken)
        showMessage(formText(FormText::DateRefused).arg(m_typed, tz::os::formatShortDate(m_heldDate)));
}

void DatePicker::showDate() {
    // Shown only: read by the sections, the text would be taken for what was typed before it.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(textFromDateTime(dateTime()));
}

} // namespace tz::forms
