#pragma once

#include "platform/report/ReportFont.h"

// The detail font of the purchase reports by the review window's font choice: 0 "Normalna"
// Times New Roman 8, 1 "Mała" Small Fonts 7, 2 "Bardzo mała" Small Fonts 5. Only the name and the
// size change; any other choice leaves the font as it is.
void setReportFont(int choice, tz::report::ReportFont& font);
