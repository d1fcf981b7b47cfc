#pragma once

#include "platform/db/Table.h"

#include <QComboBox>

// Refills a list from a table's text field: from scratch when the parameters row's flag field is
// true, otherwise appending only the texts not listed yet. The parameters and source tables are open.
void UzupelnijListeZTabeli(QComboBox* target, tz::db::Table* source, const QString& field,
                           const QString& flagField);
