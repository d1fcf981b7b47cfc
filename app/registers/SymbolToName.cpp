/*
 * Copies a symbol edit's text into the name edit and its field. It skips the copy when the box is
 * unticked, the symbol edit is unbound or the table is not being edited.
 */
#include "app/registers/SymbolToName.h"

#include "app/data/TableEditing.h"

void copySymbolToName(const tz::forms::DataEdit& symbol, tz::forms::DataEdit& name, bool ticked) {
    tz::db::Table* table = symbol.dataSource() ? symbol.dataSource()->dataSet() : nullptr;
    if (!ticked || !table || !isEditing(*table))
        return;
    const QString text = symbol.text();
    name.setText(text);
    table->fieldByName(name.dataField()).setAsString(text);
}
