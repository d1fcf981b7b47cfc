#pragma once

// The loops over a table of operations, each run under the fault shim (IoFaults.h): one run that
// only counts, then one run per kind of call, errno, mode (once, for good) and K from 1 to the count
// of that kind, each from a fresh state and checked by the operation's own check:
//
//     runFaultLoops(faults, {
//         {"zapis zakupu", prepareFolder, runSave, checkSave},
//         {"nowy folder", prepareEmpty, runNewData, checkNewData, {IoKind::Write, IoKind::Rename}},
//     });
//
// A run is one child process: a program (QProcess with faults.environment()), or the test itself
// once more (runThisTestAsChild), whose body then starts with
//     if (isFaultedRun()) return doTheOperation(faultedOperation()); // arms, works, reports
// and reports what the user was told with reportFaultOutcome, for the parent's check.

#include "tests/support/IoFaults.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <functional>
#include <vector>

struct FaultRunResult {
    int exitCode = -1; // -1 when the run crashed or hung
    QByteArray output; // stdout and stderr together
    QString report;    // what a test run as a child reported, its reports one a line
    QStringList told;  // the same, one report an entry
};

// One run as the check sees it.
struct FaultedRun {
    std::optional<IoFault> fault; // none for the run that only counts
    int injected = 0;             // how many calls were failed
    FaultRunResult result;
};

enum class FaultOutcome { Succeeded, ErrorTold };

struct FaultedOperation {
    QString name;
    std::function<void()> prepare; // puts the fresh state in place before every run
    std::function<FaultRunResult(const QProcessEnvironment&)> run;
    // Checks one run with gtest's expectations and says how it ended.
    std::function<FaultOutcome(const FaultedRun&)> check;
    QList<IoKind> kinds = {IoKind::Write,    IoKind::Sync,  IoKind::Rename, IoKind::Create,
                           IoKind::Truncate, IoKind::Close, IoKind::Mkdir,  IoKind::Unlink};
    QList<int> errorCodes = {EIO, ENOSPC};
    QList<FaultMode> modes = {FaultMode::Once, FaultMode::ForGood};
    bool armsItself = false; // the run arms the faults after its own set-up (a test run as a child)
    // 0: every K; else at most this many K of each kind, spread from the first call to the last, for
    // an operation of many like calls (the pages of many tables) whose every K would cost too much.
    int samples = 0;
    // When given, the pairs of errno and mode to run in place of every errno in every mode.
    std::vector<std::pair<int, FaultMode>> errorModes = {};
};

struct FaultTally {
    QString operation;
    int runs = 0;
    int succeeded = 0;
    int errorTold = 0;
    int notReached = 0; // runs whose fault was never injected (the run took another way)
    QString summary() const;
};

// Runs the loops of every operation and prints one line of tallies per operation. An operation
// stops after a few failed runs, so that one fault does not flood the log.
std::vector<FaultTally> runFaultLoops(IoFaults& faults, const std::vector<FaultedOperation>& operations);

// A program run under `environment`, in `workingFolder` when one is given.
FaultRunResult runProgram(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment, const QString& workingFolder = QString());

// The current test once more, alone, as a child under `environment`, told the operation's name.
FaultRunResult runThisTestAsChild(const QProcessEnvironment& environment, const QString& operation);
// The child's side: the operation it is to run, and what it tells the parent.
QString faultedOperation();
void reportFaultOutcome(const QString& text);
