#include "platform/forms/FolderList.h"

#include "platform/forms/FileList.h"
#include "platform/os/CurrentFolder.h"
#include "platform/os/FileSearch.h"

namespace tz::forms {

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this] { onClick(this); });
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString target = paths_.value(row(item));
        guarded([&] { setDirectory(target); });
    });
    guarded([&] { setDirectory(tz::os::currentFolder()); });
}

void FolderList::setDrive(QChar letter) {
    if (!directory_.isEmpty() && letter.toLower() == drive().toLower())
        return;
    setDirectory(tz::os::driveCurrentFolder(letter.toLower()));
}

void FolderList::setDirectory(const QString& dosFolder) {
    tz::os::setCurrentFolder(dosFolder);
    const QString now = tz::os::currentFolder();
    const bool changed = now != directory_;
    directory_ = now;
    fill();
    if (files_)
        files_->setDirectory(directory_);
    if (changed)
        onChange(this);
}

void FolderList::fill() {
    clear();
    paths_.clear();
    // "c:\Talz\Dane_bar": the root, each folder on the way, then the folders inside, indented.
    // A folder outside every drive shows in its host form from "/".
    const bool dos = directory_.size() >= 3 && directory_.at(1) == u':';
    const QChar separator = dos ? u'\\' : u'/';
    const QString root = dos ? directory_.left(3) : QStringLiteral("/");
    QString path = root;
    addItem(root);
    paths_.append(root);
    int depth = 1;
    for (const QString& part : directory_.mid(root.size()).split(separator, Qt::SkipEmptyParts)) {
        path = inFolder(path, part);
        addItem(QString(depth * 2, u' ') + part);
        paths_.append(path);
        ++depth;
    }
    setCurrentRow(static_cast<int>(paths_.size()) - 1);
    for (const tz::os::DirEntry& entry : tz::os::findEntries(inFolder(path, QStringLiteral("*.*"))))
        if (entry.isFolder) {
            addItem(QString(depth * 2, u' ') + entry.name);
            paths_.append(inFolder(path, entry.name));
        }
}

} // namespace tz::forms
