#pragma once

#include <QString>

// Creates the folder when needed and the eight empty table files in it. A new folder appears whole or
// not at all, whatever stops the run; into a folder that exists already the finished tables move one
// by one. What a stopped run left is finished or cleared by the next. Refuses (throws, creating
// nothing) when any of the files exists already, in any letter case.
void createDataFolder(const QString& hostFolder);
