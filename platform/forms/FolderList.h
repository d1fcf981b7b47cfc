#pragma once

#include "platform/forms/Event.h"

#include <QListWidget>

namespace tz::forms {

class FileList;

// The folders on the way to one folder of a drive and the folders in it. The folder it shows is
// the process's current folder; a linked file list shows its files.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // DOS form: "c:\Talz\Dane_bar", a drive's root "c:\".
    QString directory() const { return directory_; }
    // Makes the folder current; an I/O error when it cannot be (missing folder, drive not ready).
    void setDirectory(const QString& dosFolder);
    QChar drive() const { return directory_.isEmpty() ? QChar() : directory_.at(0); }
    // Moves to the folder last current on that drive.
    void setDrive(QChar letter);
    void setFileList(FileList* files) { files_ = files; }

    NotifyEvent onClick;
    NotifyEvent onChange;

private:
    void fill();

    QString directory_;
    QStringList paths_; // DOS folder of each item
    FileList* files_ = nullptr;
};

} // namespace tz::forms
