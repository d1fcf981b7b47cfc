/*
 * Sets a report font from choice 0, 1 or 2: Times New Roman 8, Small Fonts 7 or Small Fonts 5. Any
 * other choice leaves the font untouched.
 */
#include "app/purchases/CzcionkaRaportu.h"

#include <iterator>

void UstawCzcionkeRaportu(int wybor, tz::report::ReportFont& czcionka) {
    struct Wariant {
        const char* nazwa;
        double rozmiar;
    };
    static constexpr Wariant warianty[] = {{"Times New Roman", 8}, {"Small Fonts", 7}, {"Small Fonts", 5}};
    if (wybor < 0 || wybor >= int(std::size(warianty)))
        return;
    czcionka.name = QString::fromLatin1(warianty[wybor].nazwa);
    czcionka.size = warianty[wybor].rozmiar;
}
