#pragma once

// Disk faults for a test, in the way SQLite tests itself: a shim preloaded into the run (LD_PRELOAD,
// IoFaultShim.c) fails the K-th call of one kind on files under one folder, once or for good, with
// the errno asked for, and counts the calls of every kind, so that a loop over K knows where to stop.
// It reaches every process the run starts (a program, a script and the programs it calls), and a
// test that runs itself once more as a child:
//
//     IoFaults faults(folder);
//     faults.prepare(IoFault{IoKind::Write, 3, EIO, FaultMode::Once});
//     QProcess program;
//     program.setProcessEnvironment(faults.environment());
//     ... run it ...; faults.calls(IoKind::Write), faults.injected()
//
// A test that re-runs itself prepares with armedFromStart false and, in the child (isFaultedRun()),
// calls armFaults() once its own set-up is done and disarmFaults() before it looks at the result.
// FaultLoop.h runs the loops over K for a table of operations. The shim sees the calls a program
// makes through the C library's entry points, not those the library makes inside itself (the
// writes of stdio's buffers, as bash's own echo and printf make).

#include <QProcessEnvironment>
#include <QString>
#include <memory>
#include <optional>

enum class IoKind { Write, Sync, Rename, Create, Truncate, Close, Mkdir, Unlink };
enum class FaultMode { Once, ForGood };

struct IoFault {
    IoKind kind;
    int at; // the 1-based number of the call of this kind that fails
    int errorCode;
    FaultMode mode;
};

// "write", "sync", ... and "write #3 EIO once" for the failure messages and the tallies.
QString ioKindName(IoKind kind);
QString describe(const IoFault& fault);

class IoFaults {
public:
    // Why faults cannot be injected here (the shim is missing), or nothing when they can.
    static std::optional<QString> unavailable();

    // Calls count and fail only on files under `folder` (a host path; links are resolved).
    explicit IoFaults(const QString& folder);
    ~IoFaults();
    IoFaults(const IoFaults&) = delete;
    IoFaults& operator=(const IoFaults&) = delete;

    // The next run: zero counts, and `fault` to inject, none for a run that only counts.
    void prepare(const std::optional<IoFault>& fault, bool armedFromStart = true);
    // `base` with the shim preloaded and the control block named; a sanitized run lets a library
    // come before the sanitizer's own and keeps every other check.
    QProcessEnvironment
    environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    int calls(IoKind kind) const;
    int injected() const;
    const QString& folder() const { return m_folder; }

private:
    struct Block;
    QString m_folder;
    QString m_controlPath;
    Block* m_block = nullptr;
};

// A folder for the runs' files where a sync costs nothing (a tmpfs where there is one), so that
// the loops stay quick; the temporary folder otherwise.
QString quickScratchRoot();

// The run's side: whether this process runs under the shim, the folder its faults are for, and the
// span whose calls count.
bool isFaultedRun();
QString faultFolder();
void armFaults();
void disarmFaults();
