#include "platform/forms/DriveList.h"

#include "platform/os/CurrentFolder.h"
#include "platform/os/Drives.h"

namespace tz::forms {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    refreshDrives();
    setDrive(tz::os::currentDrive());
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!onClick(this))
            return;
        const QChar picked = itemText(index).at(0);
        if (picked != drive_) {
            drive_ = picked;
            onChange(this);
        }
    });
}

void DriveList::refreshDrives() {
    const QChar kept = drive_;
    clear();
    addItems(tz::os::driveListItems());
    if (!kept.isNull())
        setCurrentIndex(findText(QString(kept) + u':', Qt::MatchStartsWith));
}

QChar DriveList::drive() const {
    return drive_;
}

void DriveList::setDrive(QChar letter) {
    const QChar lower = letter.toLower();
    const int index = findText(QString(lower) + u':', Qt::MatchStartsWith);
    if (index < 0 || lower == drive_)
        return;
    setCurrentIndex(index);
    drive_ = lower;
    onChange(this);
}

} // namespace tz::forms
