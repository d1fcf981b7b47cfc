#pragma once

#include <QDate>
#include <QString>

// A data folder filled like five years of a catering business, built with the program's own table
// layouts and then filled through raw SQLite.
namespace bench {

struct Sizes {
    int lines = 1000000;
    int suppliers = 2000;
    int goods = 10000;
    int groups = 50;
};

// The first and last purchase day; the program's today is the last.
inline const QDate kFirstDay(2022, 1, 1);
inline const QDate kLastDay(2026, 12, 31);

// Builds the folder once under `root`/pristine (kept between runs of the same sizes).
QString pristineFolder(const QString& root, const Sizes& sizes);
// Copies every table file of `from` into `to`, replacing what is there.
void copyFolder(const QString& from, const QString& to);
// Drive c at `driveRoot`, the data folder c:\Talz\Dane_bar in it and the alias dane_bar to it.
void useDrive(const QString& driveRoot);
QString dataFolderOf(const QString& driveRoot);

} // namespace bench
