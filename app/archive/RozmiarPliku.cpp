/*
 * Gives a file's size in bytes from a search for its name.
 */
#include "app/archive/RozmiarPliku.h"

#include "platform/os/FileSearch.h"

qint64 RozmiarPliku(const QString& FileName) {
    const auto entry = tz::os::findFirst(FileName);
    return entry ? entry->size : 0;
}
