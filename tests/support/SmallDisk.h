#pragma once

#include <QString>

// A tmpfs mounted over a folder in a mount namespace of this test process alone.
class SmallDisk {
public:
    SmallDisk() = default;
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // The reason when mounting is not permitted here; empty once the disk is up.
    QString mount(const QString& hostFolder, const QString& size);
    ~SmallDisk();

private:
    QString folder_;
};
