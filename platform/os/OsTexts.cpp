/*
 * Holds the Polish wording of every OS-layer message and turns error codes and paths into what the
 * user reads. systemReason maps an errno through ioErrorKind onto one reason text; only the Other
 * kind shows the number itself. shownPath resolves a path to its host form and then maps it back
 * to a drive-qualified DOS form. Any Error raised while resolving leaves the path exactly as
 * given.
 */
#include "platform/os/OsTexts.h"

#include "platform/os/DosPath.h"
#include "platform/os/Drives.h"
#include "platform/os/Errors.h"

#include <QFileInfo>

namespace tz::os {

QString osText(OsText text) {
    switch (text) {
    case OsText::IoError:
        return QStringLiteral("Błąd wejścia/wyjścia: %1.\nŚcieżka: %2");
    case OsText::NotANumber:
        return QStringLiteral("'%1' nie jest poprawną liczbą");
    case OsText::NotADate:
        return QStringLiteral("'%1' nie jest poprawną datą");
    case OsText::InvalidDate:
        return QStringLiteral("Błędna data");
    case OsText::InvalidDateParts:
        return QStringLiteral("Z podanego roku, miesiąca i dnia nie można utworzyć daty");
    case OsText::NotFinite:
        return QStringLiteral("Wynik obliczenia nie jest skończoną liczbą (przekroczony zakres liczb)");
    case OsText::ReasonDiskIo:
        return QStringLiteral("dysk zgłosił błąd odczytu lub zapisu");
    case OsText::ReasonDiskFull:
        return QStringLiteral("brak miejsca na dysku");
    case OsText::ReasonReadOnly:
        return QStringLiteral("dysk jest tylko do odczytu");
    case OsText::ReasonNoRights:
        return QStringLiteral("brak uprawnień dostępu");
    case OsText::ReasonNotFound:
        return QStringLiteral("nie znaleziono pliku lub folderu");
    case OsText::ReasonQuota:
        return QStringLiteral("przekroczony przydział miejsca na dysku dla użytkownika");
    case OsText::ReasonTooLarge:
        return QStringLiteral("plik przekroczył największy rozmiar dozwolony na tym dysku");
    case OsText::ReasonInUse:
        return QStringLiteral("plik jest używany przez inny program");
    case OsText::ReasonNotReady:
        return QStringLiteral("napęd nie jest gotowy");
    case OsText::ReasonOther:
        return QStringLiteral("błąd systemu nr %1");
    }
    // Every OsText value has a case, so this line is reached only by a value cast from an integer
    // outside the enum.
    return QString();
}

QString systemReason(int code) {
    switch (ioErrorKind(code)) {
    case IoErrorKind::DiskIo:
        return osText(OsText::ReasonDiskIo);
    case IoErrorKind::DiskFull:
        return osText(OsText::ReasonDiskFull);
    case IoErrorKind::ReadOnly:
        return osText(OsText::ReasonReadOnly);
    case IoErrorKind::NoRights:
        return osText(OsText::ReasonNoRights);
    case IoErrorKind::NotFound:
        return osText(OsText::ReasonNotFound);
    case IoErrorKind::Quota:
        return osText(OsText::ReasonQuota);
    case IoErrorKind::TooLarge:
        return osText(OsText::ReasonTooLarge);
    case IoErrorKind::InUse:
        return osText(OsText::ReasonInUse);
    case IoErrorKind::NotReady:
        return osText(OsText::ReasonNotReady);
    // Other, like any kind the switch does not name, falls through to the numbered text.
    case IoErrorKind::Other:
        break;
    }
    return osText(OsText::ReasonOther).arg(code);
}

namespace {

QString dosFormOf(const QString& host) {
    const QString dos = toDosPath(host);
    if (dos != host)
        return dos;
    // a drive's folder may be reached through a link while the path given is the real one
    const QString real = QFileInfo(host).canonicalFilePath();
    // A path that does not exist has no canonical form and is shown unchanged.
    if (real.isEmpty())
        return host;
    QString best = host;
    qsizetype bestLength = 0;
    for (QChar letter : drives().letters()) {
        const QString folder = drives().folder(letter);
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // Shorter or equal matches are skipped; a drive folder that cannot be resolved has length
        // 0 and is always skipped.
        if (canonical.size() <= bestLength)
            continue;
        // The appended slash stops "/data/d" from matching "/data/dx".
        if (real == canonical || real.startsWith(canonical + QLatin1Char('/'))) {
            best = toDosPath(folder + real.mid(canonical.size()));
            bestLength = canonical.size();
        }
    }
    return best;
}

} // namespace

QString shownPath(const QString& path) {
    try {
        return dosFormOf(resolveHostPath(path));
    } catch (const Error&) {
        return path;
    }
}

QString shownPathWithHost(const QString& path) {
    const QString shown = shownPath(path);
    QString host;
    try {
        host = resolveHostPath(path);
    } catch (const Error&) {
        return shown;
    }
    // When host and shown form differ, both are shown, e.g. "c:\Dane (/home/x/Dane)"; otherwise
    // the path appears once.
    return shown == host ? shown : QStringLiteral("%1 (%2)").arg(shown, host);
}

} // namespace tz::os
