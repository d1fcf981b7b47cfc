/*
 * Shows the current folder as a path: its root, each folder on the way, then the folders inside,
 * and keeps each row's DOS path in m_paths. Setting a folder makes it the process's current
 * folder, refills the list, passes the folder to a linked file list, fires onChange only when the
 * folder really changed, then raises any error a handler carried. Activating a row moves to that
 * row's path.
 */
#include "platform/forms/FolderList.h"

#include "platform/forms/FileList.h"
#include "platform/os/CurrentFolder.h"
#include "platform/os/FileSearch.h"

namespace tz::forms {

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this] { onClick(this); });
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString target = m_paths.value(row(item));
        guarded([&] { setDirectory(target); });
    });
    guarded([&] { setDirectory(tz::os::currentFolder()); });
}

void FolderList::setDrive(QChar letter) {
    // The same drive, case ignored, keeps the folder, unless no folder is shown yet.
    if (!m_directory.isEmpty() && letter.toLower() == drive().toLower())
        return;
    setDirectory(tz::os::driveCurrentFolder(letter.toLower()));
}

void FolderList::setDirectory(const QString& dosFolder) {
    tz::os::setCurrentFolder(dosFolder);
    // The folder is read back rather than taken from the argument, so m_directory holds what the
    // system reports.
    const QString now = tz::os::currentFolder();
    const bool changed = now != m_directory;
    m_directory = now;
    fill();
    if (m_files)
        m_files->setDirectory(m_directory);
    if (changed)
        onChange(this);
    // Raised last, after the list, the file list and onChange have all seen the new folder.
    raiseCarriedError();
}

void FolderList::fill() {
    clear();
    m_paths.clear();
    // "c:\Talz\Dane_bar": the root, each folder on the way, then the folders inside, indented.
    // A folder outside every drive shows in its host form from "/".
    const bool dos = m_directory.size() >= 3 && m_directory.at(1) == u':';
    const QChar separator = dos ? u'\\' : u'/';
    const QString root = dos ? m_directory.left(3) : QStringLiteral("/");
    QString path = root;
    addItem(root);
    m_paths.append(root);
    int depth = 1;
    for (const QString& part : m_directory.mid(root.size()).split(separator, Qt::SkipEmptyParts)) {
        path = inFolder(path, part);
        addItem(QString(depth * 2, u' ') + part);
        m_paths.append(path);
        ++depth;
    }
    // Selects the folder itself, the last row of the path: for "c:\Talz\Dane_bar" the rows are
    // "c:\", "Talz" and "Dane_bar", so row 2.
    setCurrentRow(static_cast<int>(m_paths.size()) - 1);
    for (const tz::os::DirEntry& entry : tz::os::findEntries(inFolder(path, QStringLiteral("*.*"))))
        if (entry.isFolder) {
            addItem(QString(depth * 2, u' ') + entry.name);
            m_paths.append(inFolder(path, entry.name));
        }
}

} // namespace tz::forms
