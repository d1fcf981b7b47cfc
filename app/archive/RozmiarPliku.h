#pragma once

#include <QString>

// The size in bytes of the first entry that a search for the name finds, of any kind; 0 when
// nothing is found. A name without a folder is looked for in the current folder.
qint64 RozmiarPliku(const QString& FileName);
