#pragma once

#include <QString>

// Creates the folder when needed and the eight empty table files in it. Refuses (throws, creating
// nothing) when any of the files exists already, in any letter case.
void createDataFolder(const QString& hostFolder);
