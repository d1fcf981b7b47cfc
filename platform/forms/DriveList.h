#pragma once

#include "platform/forms/Event.h"

#include <QComboBox>

namespace tz::forms {

// The drives as a drop-down list of "letter and colon" items ("a:", "c: [ania]"). Picking a drive
// runs the click handler and then the change handler; setting the drive by code runs the change
// handler when the drive changes.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // Reads the drive map again.
    void refreshDrives();
    QChar drive() const;
    void setDrive(QChar letter);

    NotifyEvent onClick;
    NotifyEvent onChange;

private:
    QChar m_drive;
};

} // namespace tz::forms
