/*
 * Runs fault-injection loops. For each FaultedOperation, a first run without a fault counts the IO
 * calls of each watched kind. Then chosen call numbers of each kind are made to fail under every
 * error code and mode, and each run is checked by the operation and tallied. runOnce spots a
 * failed check by comparing the count of failed test parts before and after the check, and the
 * loop for an operation stops after three failed runs. A child run re-executes this test binary
 * filtered to the current test, with the operation name and a report path passed in environment
 * variables. The child appends outcome texts to the report, which the parent splits back into
 * told.
 */
#include "tests/support/FaultLoop.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kOperationVariable = "TALERZAN_FAULT_OPERATION";
const char* const kReportVariable = "TALERZAN_FAULT_REPORT";
// Two minutes per child run; after that it is killed, and its exit code is taken as -1.
constexpr int kTimeoutMs = 120'000;
// The separator is not a newline, so texts that hold several lines stay whole when the report is
// split.
constexpr char kReportEnd = '\x1e'; // a report may hold lines of its own
constexpr int kFailedRunsShown = 3;

int failedParts() {
    // Failed EXPECT, ASSERT and ADD_FAILURE results all add failed parts to the current test's
    // result.
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        failed += result->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

// Runs once and checks; false when the check failed.
bool runOnce(IoFaults& faults, const FaultedOperation& operation, const std::optional<IoFault>& fault,
             FaultTally& tally) {
    SCOPED_TRACE(
        (operation.name + QStringLiteral(": ") + (fault ? describe(*fault) : QStringLiteral("no fault")))
            .toStdString());
    operation.prepare();
    faults.prepare(fault, !operation.armsItself);
    // The injected count starts at 0 and is read back from faults once the run is over.
    FaultedRun run{fault, 0, operation.run(faults.environment())};
    run.injected = faults.injected();
    const int failedBefore = failedParts();
    // runProgram gives -1 for a crash or a timeout.
    EXPECT_NE(run.result.exitCode, -1) << "the run crashed or hung:\n" << run.result.output.toStdString();
    const FaultOutcome outcome = operation.check(run);
    ++tally.runs;
    // Any outcome other than Succeeded counts as an error told.
    ++(outcome == FaultOutcome::Succeeded ? tally.succeeded : tally.errorTold);
    // A fault whose call number the run never reached is tallied apart from the others, and its
    // run is still checked.
    if (fault && run.injected == 0)
        ++tally.notReached;
    return failedParts() == failedBefore;
}

// Spreads the chosen call numbers evenly from 1 to count. For count 10 and samples 4, at = 1 +
// i·9/3 gives 1, 4, 7, 10. For samples ≤ 0 every call is chosen, and a count of 0 gives none.
// qint64 keeps the product from overflowing.
QList<int> callsToFail(int count, int samples) {
    QList<int> calls;
    const int taken = samples > 0 ? std::min(count, samples) : count;
    for (int i = 0; i < taken; ++i) {
        const int at = taken == 1 ? 1 : 1 + static_cast<int>(qint64(i) * (count - 1) / (taken - 1));
        if (calls.isEmpty() || calls.last() != at)
            calls << at;
    }
    return calls;
}

void loopOver(IoFaults& faults, const FaultedOperation& operation, FaultTally& tally) {
    // the run that only counts, which must succeed in full
    operation.prepare();
    faults.prepare(std::nullopt, !operation.armsItself);
    // The call counts come from this run, so if it fails its check, no faulted runs follow.
    if (!runOnce(faults, operation, std::nullopt, tally))
        return;
    QList<int> counts;
    QStringList shown;
    for (IoKind kind : operation.kinds) {
        counts << faults.calls(kind);
        shown << ioKindName(kind) + u' ' + QString::number(counts.last());
    }
    std::printf("fault loop %s: calls %s\n", operation.name.toUtf8().constData(),
                shown.join(QStringLiteral(", ")).toUtf8().constData());
    std::fflush(stdout);
    // Explicit pairs in errorModes take precedence; otherwise every error code is crossed with
    // every mode.
    std::vector<std::pair<int, FaultMode>> errorModes = operation.errorModes;
    if (errorModes.empty())
        for (int errorCode : operation.errorCodes)
            for (FaultMode mode : operation.modes)
                errorModes.emplace_back(errorCode, mode);
    int failedRuns = 0;
    for (qsizetype k = 0; k < operation.kinds.size(); ++k)
        for (const auto& [errorCode, mode] : errorModes)
            for (int at : callsToFail(counts[k], operation.samples)) {
                // failedRuns grows only on a failed run; the third failed run adds one failure of
                // its own and ends this operation's loop.
                if (!runOnce(faults, operation, IoFault{operation.kinds[k], at, errorCode, mode}, tally) &&
                    ++failedRuns >= kFailedRunsShown) {
                    ADD_FAILURE() << operation.name.toStdString() << ": stopped after " << failedRuns
                                  << " failed runs";
                    return;
                }
            }
}

} // namespace

QString FaultTally::summary() const {
    return QStringLiteral(
               "%1: %2 runs, %3 succeeded, %4 ended in an error told, %5 with the fault not reached")
        .arg(operation)
        .arg(runs)
        .arg(succeeded)
        .arg(errorTold)
        .arg(notReached);
}

// One tally per operation, in the given order, with each summary printed as its loop finishes.
std::vector<FaultTally> runFaultLoops(IoFaults& faults, const std::vector<FaultedOperation>& operations) {
    std::vector<FaultTally> tallies;
    for (const FaultedOperation& operation : operations) {
        FaultTally tally;
        tally.operation = operation.name;
        loopOver(faults, operation, tally);
        std::printf("fault loop %s\n", tally.summary().toUtf8().constData());
        std::fflush(stdout);
        tallies.push_back(tally);
    }
    return tallies;
}

FaultRunResult runProgram(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment, const QString& workingFolder) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // The output holds the child's stdout and stderr interleaved in the order they were written.
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    FaultRunResult result;
    // On a timeout the process is killed and waited for; a kill leaves a crash exit, which the
    // exit code reports as -1.
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    result.output = process.readAll();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

FaultRunResult runThisTestAsChild(const QProcessEnvironment& environment, const QString& operation) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter =
        QStringLiteral("--gtest_filter=") + QString::fromUtf8(test->test_suite_name()) + u'.' + test->name();
    // The scratch folder and its report are deleted when scratch goes out of scope, after the
    // report has been read.
    QTemporaryDir scratch;
    const QString reportPath = scratch.filePath(QStringLiteral("report.txt"));
    QProcessEnvironment env = environment;
    env.insert(QString::fromLatin1(kOperationVariable), operation);
    env.insert(QString::fromLatin1(kReportVariable), reportPath);
    FaultRunResult result =
        runProgram(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), {filter}, env);
    QFile report(reportPath);
    // A missing report leaves told empty, and SkipEmptyParts drops the empty piece after the last
    // separator.
    if (report.open(QIODevice::ReadOnly))
        result.told = QString::fromUtf8(report.readAll()).split(kReportEnd, Qt::SkipEmptyParts);
    result.report = result.told.join(u'\n');
    return result;
}

QString faultedOperation() {
    // Empty unless this process was started by runThisTestAsChild.
    return qEnvironmentVariable(kOperationVariable);
}

void reportFaultOutcome(const QString& text) {
    QFile report(qEnvironmentVariable(kReportVariable));
    // Appending lets several outcomes from one child collect in the report; when the file cannot
    // be opened, nothing is written.
    if (report.open(QIODevice::WriteOnly | QIODevice::Append))
        report.write(text.toUtf8() + kReportEnd);
}
