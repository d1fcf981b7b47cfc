/*
 * Sets up a memory block shared through a file in the temporary folder, through which a test and
 * the processes it starts under the preloaded shim agree on which call to fail and report the
 * calls they counted. The test side creates and sizes the file in the constructor, rewrites the
 * whole block in prepare before each run, and names the file to its children through the variable
 * that environment() sets beside LD_PRELOAD. The run side maps the same file once, on first use,
 * from that variable, and sets or clears the armed flag around the span it wants counted. Counters
 * and the flag go through sequentially consistent atomics because several processes map the block
 * at once.
 */
#include "tests/support/IoFaults.h"

extern "C" {
#include "tests/support/IoFaultControl.h"
}

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Carries the control file's path to every run; its presence alone makes isFaultedRun true.
const char* const kControlVariable = "TALERZAN_IO_FAULTS";

// Maps exactly one IoFaultControl of the file, shared, so writes by any mapping process reach the
// others. Only the creating side sizes the file; ftruncate zero-fills it. O_CLOEXEC keeps the
// descriptor out of started programs, and closing it after mmap leaves the mapping valid. Each
// failure throws with the path.
IoFaultControl* mapBlock(const QString& path, bool create) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        throw std::runtime_error("cannot open the fault control file " + path.toStdString());
    if (create && ::ftruncate(fd, sizeof(IoFaultControl)) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot size the fault control file " + path.toStdString());
    }
    void* block = ::mmap(nullptr, sizeof(IoFaultControl), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (block == MAP_FAILED)
        throw std::runtime_error("cannot map the fault control file " + path.toStdString());
    return static_cast<IoFaultControl*>(block);
}

// Maps on the first call and keeps the mapping for the process's life. Outside a faulted run the
// path is empty, open fails, and the run-side functions below throw.
IoFaultControl* runBlock() {
    static IoFaultControl* const block = mapBlock(qEnvironmentVariable(kControlVariable), false);
    return block;
}

} // namespace

// Adds nothing to IoFaultControl, so the casts below view the same bytes as either type.
struct IoFaults::Block : IoFaultControl {};

QString ioKindName(IoKind kind) {
    switch (kind) {
    case IoKind::Write:
        return QStringLiteral("write");
    case IoKind::Sync:
        return QStringLiteral("sync");
    case IoKind::Rename:
        return QStringLiteral("rename");
    case IoKind::Create:
        return QStringLiteral("create");
    case IoKind::Truncate:
        return QStringLiteral("truncate");
    case IoKind::Close:
        return QStringLiteral("close");
    case IoKind::Mkdir:
        return QStringLiteral("mkdir");
    case IoKind::Unlink:
        return QStringLiteral("unlink");
    }
    return QString();
}

// IoFault{Write, 3, EIO, Once} gives "write #3 EIO once"; an errno other than ENOSPC or EIO prints
// as its number.
QString describe(const IoFault& fault) {
    return QStringLiteral("%1 #%2 %3 %4")
        .arg(ioKindName(fault.kind))
        .arg(fault.at)
        .arg(fault.errorCode == ENOSPC ? QStringLiteral("ENOSPC")
             : fault.errorCode == EIO  ? QStringLiteral("EIO")
                                       : QString::number(fault.errorCode))
        .arg(fault.mode == FaultMode::Once ? QStringLiteral("once") : QStringLiteral("for good"));
}

std::optional<QString> IoFaults::unavailable() {
    if (!QFileInfo::exists(QStringLiteral(TALERZAN_IO_FAULT_SHIM)))
        return QStringLiteral("the fault shim is not built: " TALERZAN_IO_FAULT_SHIM);
    return std::nullopt;
}

// canonicalFilePath resolves links and is empty for a folder that does not exist, which is
// refused, as is a path whose UTF-8 form leaves no byte for the terminating zero.
IoFaults::IoFaults(const QString& folder) : m_folder(QFileInfo(folder).canonicalFilePath()) {
    if (m_folder.isEmpty() || m_folder.toUtf8().size() >= kIoFaultFolderBytes)
        throw std::runtime_error("no folder for faults: " + folder.toStdString());
    // Process id plus this object's address keeps two live IoFaults, here or in another process,
    // from sharing a file.
    m_controlPath = QDir(QDir::tempPath())
                        .filePath(QStringLiteral("talerzan-io-faults-%1-%2")
                                      .arg(::getpid())
                                      .arg(reinterpret_cast<quintptr>(this)));
    m_block = static_cast<Block*>(mapBlock(m_controlPath, true));
    // Stores the folder in the block before any run starts.
    prepare(std::nullopt, false);
}

IoFaults::~IoFaults() {
    ::munmap(m_block, sizeof(IoFaultControl));
    QFile::remove(m_controlPath);
}

// A zeroed block restarts every counter and the injected tally; with no fault, kind, at and
// errorCode stay zero.
void IoFaults::prepare(const std::optional<IoFault>& fault, bool armedFromStart) {
    IoFaultControl fresh{};
    fresh.armed = armedFromStart ? 1 : 0;
    if (fault) {
        fresh.kind = static_cast<int>(fault->kind);
        fresh.at = fault->at;
        fresh.forGood = fault->mode == FaultMode::ForGood ? 1 : 0;
        fresh.errorCode = fault->errorCode;
    }
    const QByteArray folder = m_folder.toUtf8();
    // The bytes after the copy stay zero and end the text faultFolder reads.
    std::copy(folder.begin(), folder.end(), fresh.folder);
    // Armed is cleared atomically first, so a reader sees it off while the other fields are half
    // written; the fence orders the new block before the caller's next step, such as starting a
    // run.
    __atomic_store_n(&m_block->armed, 0, __ATOMIC_SEQ_CST);
    *static_cast<IoFaultControl*>(m_block) = fresh;
    __atomic_thread_fence(__ATOMIC_SEQ_CST);
}

// The shim goes ahead of anything preloaded already: LD_PRELOAD=libx.so becomes "<shim>:libx.so".
// verify_asan_link_order=0 is appended, after a colon, to any existing ASAN_OPTIONS.
QProcessEnvironment IoFaults::environment(QProcessEnvironment base) const {
    const QString preload = base.value(QStringLiteral("LD_PRELOAD"));
    base.insert(QStringLiteral("LD_PRELOAD"), preload.isEmpty()
                                                  ? QStringLiteral(TALERZAN_IO_FAULT_SHIM)
                                                  : QStringLiteral(TALERZAN_IO_FAULT_SHIM ":") + preload);
    base.insert(QString::fromLatin1(kControlVariable), m_controlPath);
    const QString asan = base.value(QStringLiteral("ASAN_OPTIONS"));
    base.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty()
                                                    ? QStringLiteral("verify_asan_link_order=0")
                                                    : asan + QStringLiteral(":verify_asan_link_order=0"));
    return base;
}

// Atomic reads, since the runs' processes map the same counters.
int IoFaults::calls(IoKind kind) const {
    return __atomic_load_n(&m_block->calls[static_cast<int>(kind)], __ATOMIC_SEQ_CST);
}

int IoFaults::injected() const {
    return __atomic_load_n(&m_block->injected, __ATOMIC_SEQ_CST);
}

QString quickScratchRoot() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    // /dev/shm only when it is a writable folder.
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

bool isFaultedRun() {
    return qEnvironmentVariableIsSet(kControlVariable);
}

QString faultFolder() {
    return QString::fromUtf8(runBlock()->folder);
}

void armFaults() {
    __atomic_store_n(&runBlock()->armed, 1, __ATOMIC_SEQ_CST);
}

void disarmFaults() {
    __atomic_store_n(&runBlock()->armed, 0, __ATOMIC_SEQ_CST);
}
