/*
 * Lists the entries of a folder that match a DOS wildcard pattern. splitPattern cuts the pattern
 * at its last separator, or after a drive colon, into a folder part and a name part.
 * resolveHostPath maps the folder part, and nameMatcher turns the name part into an anchored,
 * case-insensitive expression tested against each entry. Entries come sorted by name, case
 * ignored.
 */
#include "platform/os/FileSearch.h"

#include "platform/os/DosPath.h"
#include "platform/os/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tz::os {

namespace {

struct Pattern {
    QString folder;
    QString name;
};

// Examples: "c:\Talz\*.DB" gives "c:\Talz\" and "*.DB"; "c:*.db" gives "c:" and "*.db"; "*.db"
// gives "." and "*.db".
Pattern splitPattern(const QString& dosPattern) {
    const qsizetype cut =
        std::max(dosPattern.lastIndexOf(QLatin1Char('\\')), dosPattern.lastIndexOf(QLatin1Char('/')));
    if (cut >= 0)
        return {dosPattern.left(cut + 1), dosPattern.mid(cut + 1)};
    if (dosPattern.size() >= 2 && dosPattern.at(1) == QLatin1Char(':'))
        return {dosPattern.left(2), dosPattern.mid(2)};
    return {QStringLiteral("."), dosPattern};
}

// DOS wildcards only: "*" any run of characters, "?" any one character.
QRegularExpression nameMatcher(const QString& name) {
    // "*.*" matches every name, including names without a dot, which a literal translation would
    // reject.
    const QString wildcard = name == QLatin1String("*.*") ? QStringLiteral("*") : name;
    QString expression;
    for (QChar c : wildcard) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

QList<DirEntry> findEntries(const QString& dosPattern) {
    const Pattern pattern = splitPattern(dosPattern);
    QString folder;
    try {
        folder = resolveHostPath(pattern.folder);
    } catch (const IoError&) {
        // An unmapped drive yields an empty list instead of DriveNotReadyError.
        return {};
    }
    const QRegularExpression matcher = nameMatcher(pattern.name);
    const QFileInfoList infos = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QList<DirEntry> entries;
    for (const QFileInfo& info : infos) {
        if (matcher.match(info.fileName()).hasMatch())
            entries.append({info.fileName(), info.isDir() ? 0 : info.size(), info.isDir()});
    }
    return entries;
}

std::optional<DirEntry> findFirst(const QString& dosPattern) {
    const QList<DirEntry> entries = findEntries(dosPattern);
    // findFirst still lists and matches the whole folder, then keeps the first entry in name
    // order.
    if (entries.isEmpty())
        return std::nullopt;
    return entries.first();
}

} // namespace tz::os
