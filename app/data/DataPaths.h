#pragma once

#include <QString>

// The alias through which the data module and the units and VAT tables reach the data folder.
inline const QString kAliasName = QStringLiteral("dane_bar");

// The data folder under the root of the start-up drive, addressed directly. Each routine spells it
// its own way and the spelling shows in its texts; the file system ignores the case.
// The start-up check for the side table.
inline const QString kStartupDataFolder = QStringLiteral("talz\\dane_bar");
// The review window's side table.
inline const QString kSideTableDataFolder = QStringLiteral("Talz\\dane_bar");
// Archive copy and restore, with the closing backslash.
inline const QString kArchiveDataFolder = QStringLiteral("Talz\\Dane_bar\\");
