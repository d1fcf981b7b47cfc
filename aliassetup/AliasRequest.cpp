/*
 * Turns the command-line arguments into the alias name, driver type and parameter string that the
 * engine's alias call takes. Up to three positional arguments replace the defaults, in order:
 * alias, path and driver. A leading '-' on the alias asks for the old alias to be removed first.
 * The driver picks the parameter keywords: the four standard-family names get a path, a default
 * driver and a BCD flag, INTRBASE gets a server name, and any other driver gets a database name.
 */
#include "aliassetup/AliasRequest.h"

#include <array>

namespace {

// The alias Talerzan opens its data through, and its data folder from the root of the current drive.
const QString kAliasName = QStringLiteral("dane_bar");
const QString kDataFolder = QStringLiteral("\\talz\\dane_bar");

// Driver names compare without regard to the case of ASCII letters only.
bool SameDriverName(const QString& name, QLatin1StringView word) {
    // Comparing the lengths first lets the loop index both strings at the same position.
    if (name.size() != word.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        // Only a-z is raised to upper case, so each word in kWords must be written in upper case
        // to ever match.
        if (c >= u'a' && c <= u'z')
            c = c - u'a' + u'A';
        if (c != char16_t(word[i].unicode()))
            return false;
    }
    return true;
}

bool IsStandardDriver(const QString& driverName) {
    static constexpr std::array<QLatin1StringView, 4> kWords{
        QLatin1StringView("STANDARD"), QLatin1StringView("PARADOX"), QLatin1StringView("DBASE"),
        QLatin1StringView("ASCIIDRV")};
    for (QLatin1StringView word : kWords) {
        if (SameDriverName(driverName, word))
            return true;
    }
    return false;
}

// Values are put in unchanged: the engine's parameter strings know no escaping.
QString ParamEntry(const QString& keyword, const QString& value) {
    return keyword + QStringLiteral(":\"") + value + u'"';
}

} // namespace

AliasRequest AliasRequestFromArguments(const QStringList& arguments, const QString& toolFolder) {
    QString aliasName = kAliasName;
    QString path = kDataFolder;
    QString driverName = QStringLiteral("PARADOX");
    // For example, the single argument "-mine" gives alias "mine" with deleteFirst set, the
    // default folder and PARADOX.
    if (arguments.size() > 0)
        aliasName = arguments[0];
    if (arguments.size() > 1)
        path = arguments[1];
    if (arguments.size() > 2)
        driverName = arguments[2];

    // An empty second argument means the tool's own Data folder, for example "C:/tools/" becomes
    // "C:/tools/Data"; toolFolder is expected to end with a separator.
    if (path.isEmpty())
        path = toolFolder + QStringLiteral("Data");

    AliasRequest request;
    request.deleteFirst = aliasName.startsWith(u'-');
    // A bare "-" leaves an empty alias name.
    request.aliasName = request.deleteFirst ? aliasName.sliced(1) : aliasName;
    request.driverType = driverName;

    if (IsStandardDriver(driverName)) {
        // STANDARD is registered as driver type PARADOX, but DEFAULT DRIVER below keeps the name
        // exactly as it was given.
        if (SameDriverName(driverName, QLatin1StringView("STANDARD")))
            request.driverType = QStringLiteral("PARADOX");
        // With the defaults this yields PATH:"\talz\dane_bar";DEFAULT DRIVER:"PARADOX";ENABLE
        // BCD:"FALSE".
        request.params = QStringList{ParamEntry(QStringLiteral("PATH"), path),
                                     ParamEntry(QStringLiteral("DEFAULT DRIVER"), driverName),
                                     ParamEntry(QStringLiteral("ENABLE BCD"), QStringLiteral("FALSE"))}
                             .join(u';');
    } else if (SameDriverName(driverName, QLatin1StringView("INTRBASE"))) {
        request.params = ParamEntry(QStringLiteral("SERVER NAME"), path);
    } else {
        request.params = ParamEntry(QStringLiteral("DATABASE NAME"), path);
    }
    return request;
}
