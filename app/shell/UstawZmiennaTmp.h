#pragma once

#include <QString>

// Points this process's TMP at a folder; a refusal of the system is ignored.
void UstawZmiennaTmp(const QString& folder);
