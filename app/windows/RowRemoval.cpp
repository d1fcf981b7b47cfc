/*
 * Deletes a table's current row only on a Yes answer; every other answer calls cancel on the table
 * instead.
 */
#include "app/windows/RowRemoval.h"

#include "platform/forms/Messages.h"

void removeCurrentRowIfConfirmed(tz::db::Table& table, const QString& question) {
    if (table.isEmpty())
        tz::forms::showMessage(QStringLiteral("Brak pozycji do usunięcia"));
    else if (tz::forms::askYesNo(question, QStringLiteral("WYBIERZ")) == tz::forms::Answer::Yes)
        table.remove();
    else
        table.cancel();
}
