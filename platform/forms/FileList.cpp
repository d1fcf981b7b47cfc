/*
 * Lists the plain files that match a mask in a DOS-style folder. setDirectory checks the folder on
 * the host first, and each change of folder or mask rebuilds the list.
 */
#include "platform/forms/FileList.h"

#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"
#include "platform/os/FileSearch.h"

#include <QFileInfo>
#include <cerrno>

namespace tz::forms {

QString inFolder(const QString& folder, const QString& name) {
    // A folder starting with a slash joins with '/', any other with a backslash. Example: C:\DATA
    // and *.DBF give C:\DATA\*.DBF.
    const QChar separator = folder.startsWith(u'/') ? u'/' : u'\\';
    return folder.endsWith(separator) ? folder + name : folder + separator + name;
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setMultiSelect(false);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { onChange(this); });
}

void FileList::setDirectory(const QString& dosFolder) {
    const QString host = tz::os::resolveHostPath(dosFolder);
    if (!QFileInfo(host).isDir())
        throw tz::os::IoError(ENOENT, dosFolder);
    m_directory = dosFolder;
    refresh();
}

void FileList::setMask(const QString& mask) {
    m_mask = mask.isEmpty() ? QStringLiteral("*.*") : mask;
    refresh();
}

void FileList::setMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    raiseCarriedError();
}

void FileList::selectAll() {
    for (int i = 0; i < count(); ++i)
        item(i)->setSelected(true);
    raiseCarriedError();
}

void FileList::removeFile(int index) {
    delete takeItem(index);
    raiseCarriedError();
}

bool FileList::isSelected(int index) const {
    return item(index)->isSelected();
}

void FileList::refresh() {
    clear();
    raiseCarriedError();
    if (m_directory.isEmpty())
        return;
    // Folders are left out, and the list stays empty until a folder is set.
    for (const tz::os::DirEntry& entry : tz::os::findEntries(inFolder(m_directory, m_mask)))
        if (!entry.isFolder)
            addItem(entry.name);
}

} // namespace tz::forms
