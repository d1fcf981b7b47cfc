/*
 * Maps each FormText to the text the user sees; those holding %1 and %2 are templates the caller
 * fills with QString::arg.
 */
#include "platform/forms/FormTexts.h"

namespace tz::forms {

QString formText(FormText text) {
    switch (text) {
    case FormText::DeleteRecordQuestion:
        return QStringLiteral("Usunąć rekord?");
    case FormText::ConfirmationCaption:
        return QStringLiteral("Potwierdzenie");
    case FormText::VisibleWindowModal:
        return QStringLiteral("Nie można pokazać modalnie okna, które jest już widoczne");
    case FormText::UnknownError:
        return QStringLiteral("Nieznany błąd");
    case FormText::NotAnInteger:
        return QStringLiteral("'%1' nie jest poprawną liczbą całkowitą");
    case FormText::DateRefused:
        return QStringLiteral("'%1' nie jest poprawną datą; pozostaje %2");
    }
    // Reached only for a value outside the enumerators, which gets an empty text.
    return QString();
}

} // namespace tz::forms
