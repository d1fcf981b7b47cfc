/*
 * Runs a program, or the current test again, under strace and turns the trace into FsCall records
 * through parseStraceOutput. The constructor makes a scratch folder with a "work" folder inside;
 * run() uses "work" as both the current folder and TMPDIR, writes the trace and the listing beside
 * it, and gives the run a share of the scratch folder, so the files last as long as any run or the
 * recorder holds it. A test run this way learns so from isTraceDriver, calls markTraceStart when
 * its set-up is done, and may name points with markTrace. run() then counts only the calls after
 * the start mark and takes the old entries from that listing.
 */
#include "tests/support/FsRecorder.h"

#include "tests/support/TracedEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Only whether the variable is set matters: runThisTest sets it to 1, and isTraceDriver never
// reads the value.
const char* const kDriverVariable = "TALERZAN_TRACE_DRIVER";
// Names the file markTraceStart writes to; run() points it at listing.txt in the scratch folder,
// outside the work folder, so the listing's own writes never land under the folder that counts.
const char* const kListingVariable = "TALERZAN_TRACE_LISTING";
const QString kStartMark = QStringLiteral("talerzan-trace-start");
// Five minutes; a run still going then is killed, and run() reports its exit code as -1.
constexpr int kTimeoutMs = 300'000;

// Read as the program loads: once a test enters a mount namespace of its own inside a chroot, the
// link names the program by its path outside the chroot, where strace cannot find it.
const QString kThisProgram = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();

// Each name here is one that Parser::take handles; access and its two *at forms carry only the
// marks.
const QString kTracedCalls = QStringLiteral(
    "open,openat,creat,write,pwrite64,writev,pwritev,pwritev2,ftruncate,truncate,fallocate,fsync,"
    "fdatasync,rename,renameat,renameat2,link,linkat,mkdir,mkdirat,unlink,unlinkat,rmdir,chdir,fchdir,access,"
    "faccessat,faccessat2");

// Paths come back with `folder` as their prefix and cleaned, so a listing made in the child and a
// scan made here agree when both start from the same folder.
QSet<QString> entriesUnder(const QString& folder) {
    QSet<QString> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.insert(QDir::cleanPath(it.next()));
    return entries;
}

// A listing that is missing or cannot be opened gives an empty set; empty lines, such as the one
// after the final newline, are skipped.
QSet<QString> readListing(const QString& path) {
    QFile file(path);
    QSet<QString> entries;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                entries.insert(QString::fromUtf8(line));
    return entries;
}

// Inside a chroot, once the traced program has entered a mount namespace of its own, strace shows the
// paths beside its descriptors from outside the chroot: the run folder behind the chroot's own path.
QByteArray withPathsInside(const QByteArray& trace, const QString& folder) {
    const QByteArray inside = QFile::encodeName(folder);
    QByteArray result;
    qsizetype copied = 0;
    // Example: with `folder` /tmp/x/work and the line `write(3</chroot/tmp/x/work/a>, ...`, the
    // match lies inside the annotation, so the text from after '<' up to the match is dropped,
    // leaving `3</tmp/x/work/a>`. The '<' must come after what was already copied and before the
    // match with text between, the first '>' after it must lie past the match, and no newline may
    // separate them; otherwise the match is left as it is.
    for (qsizetype at = trace.indexOf(inside); at >= 0; at = trace.indexOf(inside, at + inside.size())) {
        const qsizetype open = trace.lastIndexOf('<', at);
        if (open >= copied && open + 1 < at && trace.indexOf('>', open) > at &&
            !trace.mid(open, at - open).contains('\n')) {
            result += trace.mid(copied, open + 1 - copied);
            copied = at;
        }
    }
    return result + trace.mid(copied);
}

// The index just past the first start mark, so the mark itself is never counted; nothing when the
// run never left one.
std::optional<std::size_t> afterStartMark(const std::vector<FsCall>& calls) {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == FsCall::Kind::Mark && calls[i].path == kStartMark)
            return i + 1;
    return std::nullopt;
}

} // namespace

std::optional<QString> FsRecorder::unavailable() {
    // Worked out once per process, since the static keeps the first answer. The probe traces
    // `true` into /dev/null and must finish within 30 seconds with exit code 0; otherwise the
    // reason includes strace's own output.
    static const std::optional<QString> reason = []() -> std::optional<QString> {
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            return QStringLiteral("strace is not installed (scripts/install-deps installs it)");
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral("strace"), {QStringLiteral("-qq"), QStringLiteral("-o"),
                                               QStringLiteral("/dev/null"), QStringLiteral("true")});
        if (!probe.waitForFinished(30'000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            return QStringLiteral("strace cannot trace here: ") + QString::fromLocal8Bit(probe.readAll());
        return std::nullopt;
    }();
    return reason;
}

FsRecorder::FsRecorder() : m_scratch(std::make_shared<QTemporaryDir>()) {
    const QDir scratch(m_scratch->path());
    scratch.mkdir(QStringLiteral("work"));
    // The canonical path has any links in the temporary path resolved, so that it can be compared
    // with the paths the kernel gives beside descriptors.
    m_folder = QFileInfo(scratch.filePath(QStringLiteral("work"))).canonicalFilePath();
}

RecordedRun FsRecorder::run(const QString& program, const QStringList& arguments,
                            const QStringList& environment) const {
    RecordedRun run;
    run.scratch = m_scratch;
    run.folder = m_folder;
    const QDir scratch(m_scratch->path());
    const QString traceFile = scratch.filePath(QStringLiteral("trace.txt"));
    const QString listing = scratch.filePath(QStringLiteral("listing.txt"));

    QProcessEnvironment env = tracedEnvironment();
    env.insert(QStringLiteral("TMPDIR"), run.folder);
    env.insert(QString::fromLatin1(kListingVariable), listing);
    // Each entry is NAME=value split at the first '=' only, so "A=b=c" sets A to "b=c"; entries
    // given here override the TMPDIR and the listing set above.
    for (const QString& entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    // Taken before the process starts; it is the set of old entries when the run leaves no start
    // mark.
    const QSet<QString> before = entriesUnder(run.folder);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(run.folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -f follows children, -y prints the path beside each descriptor, and -s 0 hides written data,
    // while file names are still printed in full. Extra options from addStraceOptions go before
    // "--", so strace reads them rather than the program.
    process.start(QStringLiteral("strace"),
                  QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"),
                              QStringLiteral("-s"), QStringLiteral("0"), QStringLiteral("-e"),
                              QStringLiteral("signal=none"), QStringLiteral("-e"),
                              QStringLiteral("trace=") + kTracedCalls, QStringLiteral("-o"), traceFile} +
                      m_options + QStringList{QStringLiteral("--"), program} + arguments);
    // After a kill the exit status is not a normal exit, so the exit code below becomes -1.
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    run.output = process.readAll();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QFile trace(traceFile);
    if (trace.open(QIODevice::ReadOnly))
        run.calls = parseStraceOutput(withPathsInside(trace.readAll(), run.folder), run.folder);
    const std::optional<std::size_t> start = afterStartMark(run.calls);
    run.firstCounted = start.value_or(0);
    // With a start mark the child's listing says what existed at that point; without one the scan
    // taken before the start stands in.
    run.existing = start ? readListing(listing) : before;
    return run;
}

RecordedRun FsRecorder::runThisTest() const {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite.Name as the filter runs only the current test in the child.
    const QString filter =
        QStringLiteral("--gtest_filter=") + QString::fromUtf8(test->test_suite_name()) + u'.' + test->name();
    return run(kThisProgram, {filter}, {QString::fromLatin1(kDriverVariable) + QStringLiteral("=1")});
}

bool isTraceDriver() {
    return qEnvironmentVariableIsSet(kDriverVariable);
}

void markTraceStart() {
    // The listing is written before the mark is left, so it shows the tree exactly as it stood
    // when counting begins.
    QFile listing(qEnvironmentVariable(kListingVariable));
    if (listing.open(QIODevice::WriteOnly))
        for (const QString& entry : entriesUnder(qEnvironmentVariable("TMPDIR")))
            listing.write(entry.toUtf8() + '\n');
    markTrace(kStartMark);
}

// access() with F_OK only checks the path; the parser keeps access calls even when they fail and
// turns the path back into `text`.
void markTrace(const QString& text) {
    ::access(markPath(text).constData(), F_OK);
}
