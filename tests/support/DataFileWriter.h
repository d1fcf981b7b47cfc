#pragma once

#include <QString>

// A data file changed by the sqlite3 tool, in a process of its own, as another program on the same
// data folder changes it: it waits for this program's lock while the event loop turns, and the change
// is committed when the call returns. A change the file refuses fails the test.
void changeStored(const QString& path, const QString& sql);
