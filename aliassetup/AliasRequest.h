#pragma once

#include <QString>
#include <QStringList>

// What the command line asks the engine to do.
struct AliasRequest {
    QString aliasName;
    bool deleteFirst = false;
    QString driverType;
    QString params;
};

// arguments: the command-line arguments without the program name.
// toolFolder: the folder of the executable, ending with a separator.
AliasRequest AliasRequestFromArguments(const QStringList& arguments, const QString& toolFolder);
