#pragma once

#include "platform/forms/Event.h"

#include <QListWidget>

namespace tz::forms {

// A name inside a folder given in DOS form ("c:\\Talz" + "x") or, outside every drive, in host form.
QString inFolder(const QString& folder, const QString& name);

// The files of one folder that match a mask ("*.*"), with optional multiple selection.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString directory() const { return m_directory; }
    // Shows the files of a DOS-style folder; an I/O error when the folder cannot be read.
    void setDirectory(const QString& dosFolder);
    QString mask() const { return m_mask; }
    void setMask(const QString& mask);
    void setMultiSelect(bool on);
    void selectAll();
    bool isSelected(int index) const;
    QString fileName(int index) const { return item(index)->text(); }
    void removeFile(int index);
    // Reads the folder again.
    void refresh();

    NotifyEvent onChange;

private:
    QString m_directory;
    QString m_mask = QStringLiteral("*.*");
};

} // namespace tz::forms
