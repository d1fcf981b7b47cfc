/*
 * Linear search of the title pairs; with duplicate titles the first match wins.
 */
#include "app/registers/TitleIndex.h"

QString indexNameForTitle(const tz::forms::GridColumn& column, const QList<TitleIndex>& titles) {
    for (const TitleIndex& t : titles)
        if (column.caption() == t.first)
            return t.second;
    return QString();
}
