// Creates an empty data folder: the eight table files and nothing else. Existing files are never
// touched: when any of them is already there, nothing is created.
#include "app/data/DataFolder.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: talerzan-newdata FOLDER\n";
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
