#pragma once

#include "platform/forms/GridColumn.h"

#include <QList>
#include <QPair>
#include <QString>

// A column title and the index name a click on it sorts by.
using TitleIndex = QPair<QString, QString>;

// The index name of the clicked column's title, compared exactly; empty when no title matches.
QString indexNameForTitle(const tz::forms::GridColumn& column, const QList<TitleIndex>& titles);
