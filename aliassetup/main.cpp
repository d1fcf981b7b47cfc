// AliasSetup: registers the database alias of the data folder in the engine's configuration.
// It shows nothing, ignores every engine result and always ends with exit code 0.

#include "aliassetup/AliasRequest.h"
#include "aliassetup/AnsiNaOem.h"
#include "platform/db/DbiAlias.h"

#include <QCoreApplication>

namespace {

void Silence(QtMsgType, const QMessageLogContext&, const QString&) {}

// Copied before QCoreApplication, which takes some options of its own out of argv.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void RegisterAlias(const AliasRequest& request) {
    using namespace tz::db;
    DbiInit();
    if (request.deleteFirst) {
        try {
            DbiDeleteAlias(request.aliasName);
        } catch (...) {
        }
    }
    try {
        DbiAddAlias(AnsiNaOem(request.aliasName), AnsiNaOem(request.driverType), request.params, true);
        DbiCfgSave();
    } catch (...) {
    }
    DbiExit();
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(Silence);
    try {
        const QStringList arguments = ArgumentsOf(argc, argv);
        QCoreApplication app(argc, argv);
        QString toolFolder = QCoreApplication::applicationDirPath();
        if (!toolFolder.endsWith(u'/'))
            toolFolder += u'/';
        RegisterAlias(AliasRequestFromArguments(arguments, toolFolder));
    } catch (...) {
    }
    return 0;
}
