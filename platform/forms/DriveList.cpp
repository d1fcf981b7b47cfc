/*
 * Keeps the chosen drive letter in m_drive apart from the combo's index, so the change handler
 * runs only when the letter really differs.
 */
#include "platform/forms/DriveList.h"

#include "platform/os/CurrentFolder.h"
#include "platform/os/Drives.h"

namespace tz::forms {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    refreshDrives();
    setDrive(tz::os::currentDrive());
    connect(this, &QComboBox::activated, this, [this](int index) {
        // When the click handler ends in the error dialog, the pick is dropped: m_drive stays as
        // it was and no change is reported.
        if (!onClick(this))
            return;
        const QChar picked = itemText(index).at(0);
        if (picked != m_drive) {
            m_drive = picked;
            onChange(this);
        }
    });
}

void DriveList::refreshDrives() {
    const QChar kept = m_drive;
    clear();
    addItems(tz::os::driveListItems());
    // After the list is filled again, the kept drive is chosen again by its letter-and-colon
    // prefix.
    if (!kept.isNull())
        setCurrentIndex(findText(QString(kept) + u':', Qt::MatchStartsWith));
}

QChar DriveList::drive() const {
    return m_drive;
}

void DriveList::setDrive(QChar letter) {
    const QChar lower = letter.toLower();
    const int index = findText(QString(lower) + u':', Qt::MatchStartsWith);
    if (index < 0 || lower == m_drive)
        return;
    setCurrentIndex(index);
    m_drive = lower;
    onChange(this);
    raiseCarriedError();
}

} // namespace tz::forms
