#pragma once

#include <QString>

// Creates the folder when needed and the eight empty table files in it, so that a power cut or a kill
// at any moment leaves no new folder or a whole one; what an interrupted run left is finished or
// cleared by the next. Refuses (throws, creating nothing) when any of the files exists already, in
// any letter case.
void createDataFolder(const QString& hostFolder);
