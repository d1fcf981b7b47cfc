// Creates an empty data folder: the eight table files and nothing else. Existing files are never
// touched: when any of them is already there, nothing is created. A run stopped part way is finished
// or cleared by the next.
#include "app/data/DataFolder.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

namespace {

// One folder and nothing else: an option is never taken for a folder to create.
bool isFolderArgument(const QStringList& args) {
    return args.size() == 2 && !args[1].startsWith(u'-');
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (!isFolderArgument(args)) {
        err << "usage: talerzan-newdata FOLDER\n"
               "Creates FOLDER with the empty tables of a new data folder; refuses a folder that\n"
               "already holds any of them. A run stopped part way is finished by the next run.\n"
               "A folder whose name begins with '-' is given as ./-name.\n";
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
