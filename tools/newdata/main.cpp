// Creates an empty data folder: the eight table files and nothing else. Existing files are never
// touched: when any of them is already there, nothing is created. A run stopped part way is finished
// or cleared by the next. With --check-alias NAME it only checks that Talerzan finds the alias.
#include "app/data/DataFolder.h"
#include "platform/db/AliasFolder.h"
#include "platform/db/Errors.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

namespace {

// One folder and nothing else: an option is never taken for a folder to create.
bool isFolderArgument(const QStringList& args) {
    return args.size() == 2 && !args[1].startsWith(u'-');
}

bool isAliasCheck(const QStringList& args) {
    return args.size() == 3 && args[1] == QStringLiteral("--check-alias");
}

// The alias read as Talerzan reads it at its start, for the set-up scripts: AliasSetup tells nothing.
int checkAlias(const QString& alias, QTextStream& err) {
    try {
        tz::db::aliasFolder(alias);
        return 0;
    } catch (const tz::db::DatabaseError& e) {
        err << "talerzan-newdata: " << e.message() << "\n";
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (isAliasCheck(args))
        return checkAlias(args[2], err);
    if (!isFolderArgument(args)) {
        err << "usage: talerzan-newdata FOLDER\n"
               "       talerzan-newdata --check-alias NAME\n"
               "Creates FOLDER with the empty tables of a new data folder; refuses a folder that\n"
               "already holds any of them. A run stopped part way is finished by the next run.\n"
               "A folder whose name begins with '-' is given as ./-name.\n"
               "With --check-alias, ends with 1 and Talerzan's message when Talerzan would not\n"
               "find the alias NAME.\n";
        return 2;
    }
    try {
        createDataFolder(args[1]);
    } catch (const std::exception& e) {
        err << "talerzan-newdata: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    return 0;
}
