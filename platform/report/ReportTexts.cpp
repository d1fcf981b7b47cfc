/*
 * Maps each ReportText to its fixed text in one switch, with placeholders for QString::arg where
 * an entry takes a value.
 */
#include "platform/report/ReportTexts.h"

namespace tz::report {

QString reportText(ReportText text) {
    switch (text) {
    case ReportText::PageOfPages:
        return QStringLiteral("Strona %1 z %2");
    case ReportText::Working:
        return QStringLiteral("Przygotowywanie...");
    case ReportText::WidestCounter:
        // Five-digit page numbers, the widest the counter place is sized for.
        return QStringLiteral("Strona 99999 z 99999");
    case ReportText::FileFilter:
        return QStringLiteral("Raport (*.tzr)");
    case ReportText::SaveCaption:
        return QStringLiteral("Zapisz");
    case ReportText::LoadCaption:
        return QStringLiteral("Pobierz");
    case ReportText::CannotWrite:
        return QStringLiteral("Nie można zapisać raportu.\nPlik: %1");
    case ReportText::CannotRead:
        return QStringLiteral("Nie można odczytać raportu.\nPlik: %1");
    case ReportText::NotAReport:
        return QStringLiteral("Plik nie jest zapisanym raportem.\nPlik: %1");
    case ReportText::Damaged:
        return QStringLiteral("Plik raportu jest uszkodzony.\nPlik: %1");
    case ReportText::NoSuchBand:
        return QStringLiteral("Raport nie ma pasma %1");
    case ReportText::NoSuchPage:
        return QStringLiteral("Przygotowany raport nie ma strony %1");
    case ReportText::NoRows:
        return QStringLiteral("Raport nie jest powiązany z żadnymi wierszami");
    case ReportText::BadMask:
        return QStringLiteral("Nieobsługiwana maska wyświetlania %1");
    }
    // Reached only for a value outside the enumeration, which gets an empty text.
    return QString();
}

} // namespace tz::report
