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
    QString directory() const { return m_directory; }
    // Makes the folder current; an I/O error when it cannot be (missing folder, drive not ready).
    void setDirectory(const QString& dosFolder);
    QChar drive() const { return m_directory.isEmpty() ? QChar() : m_directory.at(0); }
    // Moves to the folder last current on that drive.
    void setDrive(QChar letter);
    void setFileList(FileList* files) { m_files = files; }

    NotifyEvent onClick;
    NotifyEvent onChange;

private:
    void fill();

    QString m_directory;
    QStringList m_paths; // DOS folder of each item
    FileList* m_files = nullptr;
};

} // namespace tz::forms
