#pragma once

#include "platform/forms/Event.h"

#include <QComboBox>

namespace tz::forms {

class FileList;

// File types as a drop-down: "Wszystkie pliki (*.*)|*.*|Tabele (*.db)|*.db" gives two items; the
// chosen item's mask goes to a linked file list.
class FilterList : public QComboBox {
    Q_OBJECT
public:
    explicit FilterList(QWidget* parent = nullptr);

    void setFilter(const QString& filter);
    QString mask() const;
    void setFileList(FileList* files) { m_files = files; }

    NotifyEvent onChange;

private:
    QStringList m_masks;
    FileList* m_files = nullptr;
};

} // namespace tz::forms
