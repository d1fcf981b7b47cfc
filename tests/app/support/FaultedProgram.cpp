/*
 * Support for running the program under injected disk faults. FaultTree builds a temporary tree of
 * drive folders holding the data folder and the alias configuration; it saves that tree once as
 * the start and copies it back before each run. programOperation describes a run as this same test
 * re-run in a child process. runFaultedAction is the child's side: it starts the program, runs an
 * action with faults armed and reports each box as one tab-separated line. The parent parses those
 * lines with toldBoxes, checks them, and compares folders through contentOf, which reads table
 * files with SQLite.
 */
#include "tests/app/support/FaultedProgram.h"

#include "app/data/DataFolder.h"
#include "app/shell/ProgramStart.h"
#include "platform/forms/Guard.h"
#include "platform/forms/MessageLog.h"
#include "platform/os/Drives.h"
#include "platform/os/OsTexts.h"
#include "tests/app/support/DataAlias.h"
#include "tests/support/DataFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Each letter becomes a subfolder of the tree, and use maps that drive letter to it.
const char* const kDrives[] = {"c", "d", "a"};
// Calls of one kind beyond this many are mostly the blocks of one file copy, which fail alike.
constexpr int kSpread = 6;

// The target is removed first, so files absent from the source do not survive and QFile::copy,
// which does not overwrite, always finds the place free. Example: from /t/start, source
// /t/start/c/x goes to to + /c/x.
void copyTree(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        const QString target = to + source.mid(from.size());
        if (entries.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

// Backslashes are doubled before newlines become \n, so the backslash added for a newline is not
// doubled again; "a\nb\c" becomes "a\\nb\\\\c" as C++ source text, one report line.
QString escaped(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

// Reverses escaped: a backslash followed by n gives a newline, followed by any other character
// gives that character, and a trailing lone backslash is kept.
QString unescaped(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            plain += text[++i] == u'n' ? QChar(u'\n') : text[i];
            continue;
        }
        plain += text[i];
    }
    return plain;
}

// The causes the mapping gives, each of which a box may name.
QStringList knownCauses() {
    QStringList causes;
    // Each of these error codes is turned into the program's own wording through
    // tz::os::systemReason.
    for (int code : {EIO, ENOSPC, EROFS, EACCES, ENOENT, EDQUOT, EFBIG, EBUSY})
        causes << tz::os::systemReason(code);
    return causes;
}

} // namespace

// m_root is declared before m_path and m_start, so the temporary folder exists before both paths
// are taken from it.
FaultTree::FaultTree() : m_path(m_root.filePath(QStringLiteral("run"))), m_start(m_root.filePath("start")) {
    for (const char* drive : kDrives)
        QDir().mkpath(host(drive));
    // Pointed at the tree first, so the data folder and the alias are created against the tree's
    // drives and configuration.
    use(m_path);
    createDataFolder(dataPath());
    registerDataAlias();
}

QString FaultTree::host(const QString& relative) const {
    return m_path + u'/' + relative;
}

QString FaultTree::dataPath(const QString& name) const {
    return host(QStringLiteral("c/Talz/Dane_bar")) + (name.isEmpty() ? QString() : u'/' + name);
}

void FaultTree::use(const QString& treePath) {
    // The engine then reads and saves its configuration, and so the alias, inside the tree.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(treePath + QStringLiteral("/config")));
    tz::os::DriveMap map;
    for (const char* drive : kDrives)
        map.set(QLatin1Char(drive[0]), treePath + u'/' + QLatin1String(drive));
    tz::os::setDrives(map);
    QDir::setCurrent(treePath + QStringLiteral("/c"));
}

void FaultTree::saveStart() {
    copyTree(m_path, m_start);
}

// The current folder is moved into the start copy first, so it is not inside m_path while copyTree
// removes it; use then points everything back at the run tree.
void FaultTree::putStartBack() const {
    QDir::setCurrent(m_start);
    copyTree(m_start, m_path);
    use(m_path);
}

// A child run skips the start entirely, because its parent has already put the start back; in the
// parent, the test is skipped when fault injection is unavailable.
void FaultedProgramTest::SetUp() {
    if (isFaultedRun())
        return;
    if (const auto reason = IoFaults::unavailable())
        GTEST_SKIP() << reason->toStdString();
    makeStart();
}

void FaultedProgramTest::runLoop(FaultedOperation operation) {
    IoFaults faults(tree.path());
    runFaultLoops(faults, {std::move(operation)});
}

FaultedOperation programOperation(const QString& name, const FaultTree& tree,
                                  std::function<FaultOutcome(const FaultedRun&)> check) {
    // Before each run the saved start is copied back; the run itself is this test re-run as a
    // child process under the given environment.
    FaultedOperation operation{
        name, [&tree] { tree.putStartBack(); },
        [name](const QProcessEnvironment& environment) { return runThisTestAsChild(environment, name); },
        std::move(check)};
    // The child arms its faults itself, in runFaultedAction, so the program's own start runs
    // without faults.
    operation.armsItself = true;
    // Three modes: one EIO, EIO for good, and a full disk for good.
    operation.errorModes = {{EIO, FaultMode::Once}, {EIO, FaultMode::ForGood}, {ENOSPC, FaultMode::ForGood}};
    operation.samples = kSpread;
    return operation;
}

// Twenty Yes answers are queued up front so questions asked during start or action do not wait. A
// failed start is reported as "not started", which toldBoxes then records as a failure.
void runFaultedAction(const std::function<void()>& action) {
    FaultTree::use(faultFolder());
    tz::forms::MessageLog log;
    for (int i = 0; i < 20; ++i)
        log.answerNext(tz::forms::Answer::Yes);
    if (!startProgram()) {
        reportFaultOutcome(QStringLiteral("not started"));
        return;
    }
    // Boxes shown during the start are dropped, so only those of the action are reported.
    log.clear();
    armFaults();
    // as a click runs it: an error that leaves it is shown in the default error dialog
    tz::forms::guarded(action);
    // the work left for the return to the event loop: the commit of what the action posted
    QCoreApplication::processEvents();
    disarmFaults();
    for (const tz::forms::Message& box : log.messages())
        reportFaultOutcome(QStringLiteral("box\t%1\t%2").arg(int(box.kind)).arg(escaped(box.text)));
    shutDownProgram();
}

// Any line not of that three-part form, such as "not started", is recorded as a test failure
// instead of a box.
QList<ToldBox> toldBoxes(const FaultedRun& run) {
    QList<ToldBox> boxes;
    for (const QString& line : run.result.report.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() == 3 && parts[0] == u"box")
            boxes.append({tz::forms::BoxKind(parts[1].toInt()), unescaped(parts[2])});
        else
            ADD_FAILURE() << "the run reported: " << line.toStdString();
    }
    return boxes;
}

bool wasShown(const QList<ToldBox>& boxes, const QString& text) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const ToldBox& box) { return box.text == text; });
}

void expectCausesInPolish(const FaultedRun& run, const QList<ToldBox>& boxes) {
    // Empty when the run had no fault, so then no cause may be named at all.
    const QString ownCause = run.fault ? tz::os::systemReason(run.fault->errorCode) : QString();
    // SQLite keeps the errno of a failed call only as the errno of its last look at the disk, which
    // for a failed sync, create, truncate, close or unlink is often another: the engine then tells a
    // failing disk, or a missing file. A failed write keeps its own.
    QStringList engineCauses;
    // For a fault in other than a write or a rename, the failing-disk and missing-file causes are
    // also accepted.
    if (run.fault && run.fault->kind != IoKind::Write && run.fault->kind != IoKind::Rename)
        engineCauses << tz::os::systemReason(EIO) << tz::os::systemReason(ENOENT);
    for (const ToldBox& box : boxes) {
        for (const char* english : {"error", "Error", "failed", "No such", "Input/output", "disk I/O",
                                    "No space", "database", "SQLite", "errno"})
            EXPECT_FALSE(box.text.contains(QLatin1String(english))) << box.text.toStdString();
        for (const QString& cause : knownCauses())
            if (cause != ownCause && !engineCauses.contains(cause)) {
                EXPECT_FALSE(box.text.contains(cause)) << "another cause: " << box.text.toStdString();
            }
    }
}

void expectNothingAfter(const QList<ToldBox>& boxes, const QString& success) {
    // Example: the boxes A, success, B report B; a success box that comes last passes.
    for (qsizetype i = 0; i + 1 < boxes.size(); ++i)
        if (boxes[i].text == success)
            ADD_FAILURE() << "after the success box: " << boxes[i + 1].text.toStdString();
}

RecoveredTable recoveredTable(const QString& file) {
    // The file and any journal are copied to a scratch folder, so opening them, which may play the
    // journal back, leaves the tree untouched.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QFileInfo(file).fileName());
    for (const QString& suffix : {QString(), QStringLiteral("-journal")})
        QFile::copy(file + suffix, copy + suffix);
    RecoveredTable table;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        const auto query = [&](const QString& sql, const std::function<void(sqlite3_stmt*)>& row) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
                return false;
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
                row(statement);
            sqlite3_finalize(statement);
            return rc == SQLITE_DONE;
        };
        query(QStringLiteral("PRAGMA integrity_check"), [&](sqlite3_stmt* st) {
            table.integrity += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        });
        // readable is true only when the SELECT prepares and steps through to SQLITE_DONE; the
        // table is named after the file without its extension.
        table.readable = query(
            QStringLiteral("SELECT * FROM \"%1\"").arg(QFileInfo(file).completeBaseName()),
            [&](sqlite3_stmt* st) {
                QVariantMap row;
                for (int i = 0; i < sqlite3_column_count(st); ++i)
                    row.insert(QString::fromUtf8(sqlite3_column_name(st, i)),
                               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
                table.rows << row;
            });
    }
    // Called even when the open failed: SQLite still hands back a handle in that case, and closing
    // a null handle does nothing.
    sqlite3_close(db);
    return table;
}

QMap<QString, QString> contentOf(const QString& folder) {
    QMap<QString, QString> content;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = file.fileName();
        // Journals and working copies are skipped; a journal's effect is already seen through
        // recoveredTable.
        if (name.endsWith(QLatin1String("-journal")) || name.endsWith(QLatin1String(".$$$")))
            continue;
        QFile bytes(file.filePath());
        bytes.open(QIODevice::ReadOnly);
        // A file that does not begin with the 16-byte SQLite header is compared by its bytes, as
        // hex.
        if (bytes.peek(16) != QByteArray("SQLite format 3", 16)) {
            content.insert(name, QString::fromLatin1(bytes.readAll().toHex()));
            continue;
        }
        const RecoveredTable table = recoveredTable(file.filePath());
        // The first line is whole only for a readable file whose integrity check says ok. Each row
        // follows as name=value pairs joined by commas, in the map's key order.
        QStringList lines{table.readable && table.integrity == u"ok" ? QStringLiteral("whole")
                                                                     : QStringLiteral("damaged")};
        for (const QVariantMap& row : table.rows) {
            QStringList values;
            for (auto field = row.begin(); field != row.end(); ++field)
                values << field.key() + u'=' + field.value().toString();
            lines << values.join(u',');
        }
        content.insert(name, lines.join(u'\n'));
    }
    return content;
}

// Names missing on the right are caught by the first loop; the second adds only names missing on
// the left, so no name is listed twice.
QStringList differingFiles(const QMap<QString, QString>& left, const QMap<QString, QString>& right) {
    QStringList names;
    for (auto it = left.begin(); it != left.end(); ++it)
        if (right.value(it.key()) != it.value() || !right.contains(it.key()))
            names << it.key();
    for (auto it = right.begin(); it != right.end(); ++it)
        if (!left.contains(it.key()))
            names << it.key();
    return names;
}

QStringList workingFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.$$$")}, QDir::Files);
}

void expectNextStartOpens(const QString& treePath) {
    FaultTree::use(treePath);
    tz::forms::MessageLog log;
    // On a failed start, the texts of the boxes it showed are printed with the failure.
    EXPECT_TRUE(startProgram()) << log.texts().join(u'\n').toStdString();
    shutDownProgram();
}
