/*
 * Maps each EngineText to its Polish template, names files through the os layer, and builds
 * EngineErrors for SQLite and system failures. Both failure builders fill ActionFailed with the
 * action's text, a Polish reason and the shown path for the user's message. The detail keeps the
 * raw English words, the numeric code and the host path. sqliteReason picks the reason: a damaged
 * file, then the system's cause, then SQLite's own words.
 */
#include "platform/db/EngineTexts.h"

#include "platform/db/SqliteCause.h"
#include "platform/os/OsTexts.h"

#include <cstring>
#include <sqlite3.h>

namespace tz::db {

// Every enumerator has its own case and there is no default, so an enumerator added without a case
// falls through to the empty string returned after the switch.
QString engineText(EngineText text) {
    switch (text) {
    case EngineText::UnknownAlias:
        return QStringLiteral("Nieznany alias bazy danych: %1");
    case EngineText::AliasWithoutPath:
        return QStringLiteral("Alias bazy danych nie wskazuje folderu (PATH).\nAlias: %1");
    case EngineText::CursorNotOpen:
        return QStringLiteral("Kursor tabeli nie jest otwarty.\nTabela: %1");
    case EngineText::UnsupportedObject:
        return QStringLiteral("Nieobsługiwany rodzaj obiektu.\nTabela: %1");
    case EngineText::BadRestructure:
        return QStringLiteral("Błędne żądanie przebudowy tabeli.");
    case EngineText::UnsupportedType:
        return QStringLiteral("Nieobsługiwany typ tabeli %1.\nPlik: %2");
    case EngineText::EngineFailure:
        return QStringLiteral("Błąd silnika bazy danych nr %1");
    case EngineText::ClosedDataSet:
        return QStringLiteral("Nie można wykonać tej operacji na zamkniętym zbiorze danych.\nTabela: %1");
    case EngineText::NotEditing:
        return QStringLiteral("Tabela nie jest w trybie edycji ani dopisywania.\nTabela: %1");
    case EngineText::OpenTableDatabase:
        return QStringLiteral("Nie można zmienić bazy danych otwartej tabeli.\nTabela: %1");
    case EngineText::OpenTableName:
        return QStringLiteral("Nie można zmienić nazwy otwartej tabeli.\nTabela: %1");
    case EngineText::OpenTableExclusive:
        return QStringLiteral("Nie można zmienić trybu wyłączności otwartej tabeli.\nTabela: %1");
    case EngineText::NoSuchIndex:
        return QStringLiteral("Indeks nie istnieje.\nIndeks: %1\nTabela: %2");
    case EngineText::OwnMaster:
        return QStringLiteral("Tabela nie może być nadrzędną dla samej siebie.\nTabela: %1");
    case EngineText::CreateOpenTable:
        return QStringLiteral("Nie można utworzyć otwartej tabeli.\nTabela: %1");
    case EngineText::IndexNotForMaster:
        return QStringLiteral("Indeks nie pasuje do pól nadrzędnych %1.\nIndeks: %2\nTabela: %3");
    case EngineText::PrimaryIndex:
        return QStringLiteral("główny");
    case EngineText::FieldRequired:
        return QStringLiteral("Pole '%1' musi mieć wartość.\nTabela: %2");
    case EngineText::EmptyDataSet:
        return QStringLiteral("Nie można wykonać tej operacji na pustym zbiorze danych.\nTabela: %1");
    case EngineText::FieldOutOfRange:
        return QStringLiteral("Numer pola poza zakresem.\nTabela: %1");
    case EngineText::NoSuchField:
        return QStringLiteral("Nie znaleziono pola '%1'.\nTabela: %2");
    case EngineText::FieldReadOnly:
        return QStringLiteral("Pola '%1' nie można zmieniać.\nTabela: %2");
    case EngineText::NotFiniteValue:
        return QStringLiteral("Wartość pola '%1' nie jest skończoną liczbą (przekroczony zakres liczb).\n"
                              "Tabela: %2");
    case EngineText::LocateValues:
        return QStringLiteral("Wyszukiwanie wymaga jednej wartości dla każdego pola.\nTabela: %1");
    case EngineText::RecordNotFound:
        return QStringLiteral("Nie znaleziono rekordu.\nTabela: %1");
    case EngineText::NoSuchTable:
        return QStringLiteral("Tabela nie istnieje.\nPlik: %1");
    case EngineText::FileInUse:
        return QStringLiteral(
            "Tabela jest zajęta: plik jest używany przez inny program lub kursor.\nPlik: %1");
    case EngineText::NotATable:
        return QStringLiteral("Plik nie jest tabelą bazy danych programu.\nPlik: %1");
    case EngineText::NoSuchFolder:
        return QStringLiteral("Folder nie istnieje.\nFolder: %1");
    case EngineText::NoFields:
        return QStringLiteral("Tabela musi mieć co najmniej jedno pole.\nPlik: %1");
    case EngineText::BadPath:
        return QStringLiteral("Napęd tej ścieżki nie jest gotowy.\nŚcieżka: %1");
    case EngineText::OpenFile:
        return QStringLiteral("Nie można otworzyć pliku tabeli");
    case EngineText::OpenTable:
        return QStringLiteral("Nie można otworzyć tabeli");
    case EngineText::StoreRow:
        return QStringLiteral("Nie można zapisać wiersza");
    case EngineText::EditRow:
        return QStringLiteral("Nie można zmienić wiersza");
    case EngineText::DeleteRow:
        return QStringLiteral("Nie można usunąć wiersza");
    case EngineText::ReadTable:
        return QStringLiteral("Błąd odczytu tabeli");
    case EngineText::ReadLayout:
        return QStringLiteral("Błąd odczytu układu tabeli");
    case EngineText::SaveTable:
        return QStringLiteral("Błąd zapisu tabeli");
    case EngineText::CreateTable:
        return QStringLiteral("Nie można utworzyć tabeli");
    case EngineText::TableWork:
        return QStringLiteral("Błąd tabeli");
    case EngineText::ActionFailed:
        // Joined from three texts. For example, StoreRow with ReasonDamaged and a file gives "Nie
        // można zapisać wiersza: plik jest uszkodzony." followed by a line with "Plik:" and the
        // shown path.
        return QStringLiteral("%1: %2.\nPlik: %3");
    case EngineText::ReasonDamaged:
        return QStringLiteral("plik jest uszkodzony");
    case EngineText::ReasonRowGone:
        return QStringLiteral("nie ma go już w pliku, usunął go inny program");
    case EngineText::ReasonRowChanged:
        return QStringLiteral("zmienił go w międzyczasie inny program");
    }
    return QString();
}

QString enginePath(const QString& path) {
    return tz::os::shownPath(path);
}

QString enginePlace(const QString& path) {
    return tz::os::shownPathWithHost(path);
}

namespace {

// rc may be an extended result code; masking with 0xff keeps its primary code. For example,
// SQLITE_CORRUPT_VTAB (267) becomes 11, SQLITE_CORRUPT, so every corrupt or not-a-database variant
// reads as a damaged file.
QString sqliteReason(sqlite3* db, int rc, const QString& file, const QString& sqliteWords) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return engineText(EngineText::ReasonDamaged);
    default:
        break;
    }
    // A zero means SQLite reported no system call behind the failure. In that case the refusal is
    // SQLite's own, such as a constraint, and its message is shown as it is.
    if (const int systemCode = sqliteSystemError(db, rc, file))
        return tz::os::systemReason(systemCode);
    return sqliteWords;
}

} // namespace

EngineError sqliteFailure(int code, EngineText action, sqlite3* db, int rc, const QString& file) {
    // A null handle only comes from an open that could not allocate one, so there is no handle to
    // ask. The message is then fixed, and the extended code falls back to rc.
    const QString words = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    // Read from the handle rather than rc, since it holds the full extended code. It must be read
    // before the statement is reset, which would overwrite it.
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    return EngineError(code,
                       engineText(EngineText::ActionFailed)
                           .arg(engineText(action), sqliteReason(db, rc, file, words), enginePath(file)),
                       QStringLiteral("SQLite %1: %2\nFile: %3").arg(extended).arg(words, file));
}

// strerror's text is in the C locale's encoding, hence fromLocal8Bit. The user's message takes its
// reason from systemReason, and only the detail keeps strerror's words.
EngineError systemFailure(int code, EngineText action, int systemCode, const QString& file) {
    return EngineError(code,
                       engineText(EngineText::ActionFailed)
                           .arg(engineText(action), tz::os::systemReason(systemCode), enginePath(file)),
                       QStringLiteral("errno %1: %2\nFile: %3")
                           .arg(systemCode)
                           .arg(QString::fromLocal8Bit(std::strerror(systemCode)), file));
}

} // namespace tz::db
