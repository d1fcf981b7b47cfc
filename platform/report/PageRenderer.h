#pragma once

#include "platform/report/PreparedReport.h"

class QPainter;
class QPrinter;
class QImage;
class QWidget;

namespace tz::report {

// Draws one prepared page; the painter's device resolution sets the scale.
void paintPage(QPainter& painter, const PreparedPage& page);

// The page as an image of that many pixels per millimetre, white paper.
QImage pageImage(const PreparedReport& report, int pageIndex, double pixelsPerMm);

// Writes every page; a report without pages writes no file and returns false.
bool writePdf(const PreparedReport& report, const QString& path);

// Prints the pages in the printer's range (all when none is chosen); false when nothing was printed.
bool print(const PreparedReport& report, QPrinter& printer);

// Asks with Qt's print dialog, then prints; false when the dialog was cancelled or nothing printed.
bool printWithDialog(const PreparedReport& report, QWidget* parent);

} // namespace tz::report
