#pragma once

#include "tests/support/FsTrace.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A process run under strace, its file-system calls kept in order. The run works in a folder of its
// own (its current folder and its TMPDIR, so a test's temporary tree lies inside); only calls there
// count.
struct RecordedRun {
    std::vector<FsCall> calls;
    // The first call that counts: the one after the mark "start" when the run made it, else 0.
    std::size_t firstCounted = 0;
    QString folder;
    // The files and folders there when what counts began: the mark "start" when the run made it,
    // the start of the run otherwise.
    QSet<QString> existing;
    int exitCode = -1;
    QByteArray output; // the process's stdout and stderr, for the failure message
    std::shared_ptr<QTemporaryDir> scratch;
};

class FsRecorder {
public:
    // Why this machine cannot record (no strace, or tracing not allowed), or nothing when it can.
    static std::optional<QString> unavailable();

    FsRecorder();
    // The folder the run will work in, known before it starts.
    const QString& folder() const { return m_folder; }
    // More options for strace, such as a fault to inject into the calls on one path.
    void addStraceOptions(const QStringList& options) { m_options += options; }

    RecordedRun run(const QString& program, const QStringList& arguments,
                    const QStringList& environment = {}) const;
    // Runs the current test once more in the driver mode, alone, under strace.
    RecordedRun runThisTest() const;

private:
    std::shared_ptr<QTemporaryDir> m_scratch;
    QString m_folder;
    QStringList m_options;
};

// The driver's side: whether this process is the run that runThisTest() records.
bool isTraceDriver();
// Everything before this is the test's own set-up: the files there now are the old ones.
void markTraceStart();
// A point in the trace that the check can name, such as a box being shown.
void markTrace(const QString& text);
