#pragma once

#include <QStringList>

// The numbers in the data files of a host folder that are not finite, each as "file.column",
// read through connections of their own.
QStringList nonFiniteNumbers(const QString& folder);
