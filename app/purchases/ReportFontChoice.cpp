/*
 * Sets a report font's name and size from a fixed table of three variants indexed by the choice,
 * and does nothing for an index outside the table.
 */
#include "app/purchases/ReportFontChoice.h"

#include <iterator>

void setReportFont(int choice, tz::report::ReportFont& font) {
    struct Variant {
        const char* name;
        double size;
    };
    static constexpr Variant variants[] = {{"Times New Roman", 8}, {"Small Fonts", 7}, {"Small Fonts", 5}};
    if (choice < 0 || choice >= int(std::size(variants)))
        return;
    font.name = QString::fromLatin1(variants[choice].name);
    font.size = variants[choice].size;
}
