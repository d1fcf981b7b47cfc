/*
 * Runs the talerzan-newdata binary of this build, optionally behind a wrapper command, and judges
 * data folders. A folder is judged by comparing its sorted entries with the names from the table
 * layouts, checking each table's integrity and looking for the stored index on the purchase table.
 */
#include "tests/tools/NewDataRun.h"

#include "app/data/TableLayouts.h"
#include "tests/support/DataFileReader.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <iostream>

NewDataOutcome runNewData(const QStringList& arguments, const QString& workingFolder,
                          const QStringList& wrapper) {
    QStringList command = wrapper;
    command << qEnvironmentVariable("TALERZAN_BIN") + "/talerzan-newdata" << arguments;
    QProcess tool;
    tool.setWorkingDirectory(workingFolder);
    // takeFirst makes the first word the program, either the wrapper's or the tool itself when
    // there is no wrapper, and the rest its arguments.
    tool.start(command.takeFirst(), command);
    EXPECT_TRUE(tool.waitForFinished(30000));
    const QByteArray errors = tool.readAllStandardError();
    // Into the test's output, where a sanitizer's report fails the test whatever the exit code.
    std::cerr << errors.constData();
    // A crash exit status, or an exit code of 128 or more as a wrapper reports for a child killed
    // by a signal, counts as not finished.
    return {tool.exitStatus() == QProcess::NormalExit && tool.exitCode() < 128, tool.exitCode(),
            QString::fromUtf8(errors)};
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList tableFileNames() {
    QStringList names;
    for (const TableLayout& layout : dataFolderLayouts())
        names << layout.fileName;
    names.sort();
    return names;
}

bool isWholeDataFolder(const QString& folder) {
    if (folderEntries(folder) != tableFileNames())
        return false;
    for (const QString& name : tableFileNames())
        if (checkIntegrity(QDir(folder).filePath(name)) != "ok")
            return false;
    return storedIndexes(QDir(folder).filePath("Towary.DB")).contains("tz_DataZakupu");
}
