#include "app/shell/UzupelnijListeZTabeli.h"

#include "app/data/Modul_Danych1.h"
#include "platform/db/ControlsSuspended.h"

namespace {

bool listed(const QComboBox* list, const tz::db::Value& value) {
    if (value.isNull())
        return false;
    const QString text = value.toString();
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == text)
            return true;
    return false;
}

// Emptying a drop-down list or adding to it leaves its edit text alone: the box keeps showing what
// it showed, also when the walk ends with an error.
class ShownTextKept {
public:
    explicit ShownTextKept(QComboBox* list) : m_list(list), m_text(list->currentText()) {}
    ~ShownTextKept() {
        if (m_list->isEditable())
            m_list->setEditText(m_text);
    }
    ShownTextKept(const ShownTextKept&) = delete;
    ShownTextKept& operator=(const ShownTextKept&) = delete;

private:
    QComboBox* m_list;
    QString m_text;
};

} // namespace

void UzupelnijListeZTabeli(QComboBox* target, tz::db::Table* source, const QString& field,
                           const QString& flagField) {
    const bool fill = ModulDanych1->TableParametry->fieldByName(flagField).asBoolean();
    const ShownTextKept shown(target);
    if (fill)
        for (int i = target->count() - 1; i >= 0; --i)
            target->removeItem(i);
    source->first();
    tz::db::ControlsSuspended suspended(*source);
    while (!source->eof()) {
        const tz::db::Value value = source->fieldValue(field);
        if (fill || !listed(target, value))
            target->addItem(value.toString());
        source->next();
    }
}
