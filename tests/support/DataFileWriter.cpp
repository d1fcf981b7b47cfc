#include "tests/support/DataFileWriter.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

void changeStored(const QString& path, const QString& sql) {
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), QStringLiteral("-cmd"),
                                           QStringLiteral(".timeout 10000"), path, sql});
    if (!tool.waitForStarted()) {
        ADD_FAILURE() << "the sqlite3 tool does not start: " << tool.errorString().toStdString();
        return;
    }
    // this process lets go of the file at its event loop, as between two actions of the user
    while (tool.state() != QProcess::NotRunning)
        if (!tool.waitForFinished(10))
            QCoreApplication::processEvents();
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        ADD_FAILURE() << sql.toStdString() << ": " << tool.readAllStandardError().toStdString();
}
