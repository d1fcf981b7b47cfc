#pragma once

#include <QString>

// Every text the report layer composes for the user, in one place. A new text is one more entry of
// ReportText and one more line in ReportTexts.cpp; callers fill its %1.. with QString::arg.
namespace tz::report {

enum class ReportText {
    PageOfPages, // %1 page, %2 pages
    Working,
    WidestCounter, // the longest counter text, which sizes its place
    FileFilter,
    SaveCaption,
    LoadCaption,
    CannotWrite, // %1 file
    CannotRead,  // %1 file
    NotAReport,  // %1 file
    Damaged,     // %1 file
    NoSuchBand,  // %1 band
    NoSuchPage,  // %1 page index
    NoRows,
    BadMask, // %1 mask
};

QString reportText(ReportText text);

} // namespace tz::report
