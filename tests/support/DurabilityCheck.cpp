/*
 * Replays a recorded run's file-system calls through Unsynced, which tracks the written bytes and
 * the per-folder name changes that a power cut could still undo. durabilityFaults feeds in the
 * calls from firstCounted on, skipping calls outside the run's folder. At each matching mark it
 * lists everything still pending before the mark itself is taken; with an empty mark text it lists
 * what is pending at the end instead. A rename or link of a file with unsynced bytes is a fault at
 * once, whatever the marks. expectDurableBefore reruns the current test through FsRecorder and
 * checks every given mark text against that one run.
 */
#include "tests/support/DurabilityCheck.h"

#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace {

bool isUnder(const QString& path, const QString& folder) {
    // The added '/' keeps "/w2/x" from counting as under "/w".
    return path == folder || path.startsWith(folder + u'/');
}

QString folderOf(const QString& path) {
    return QFileInfo(path).path();
}

// A path under `from` moved under `to` with it.
QString moved(const QString& path, const QString& from, const QString& to) {
    // Swaps the prefix: moving "/w/a" to "/w/b" turns "/w/a/T.db" into "/w/b/T.db"; paths outside
    // `from` come back unchanged.
    return isUnder(path, from) ? to + path.mid(from.size()) : path;
}

// What is not yet on the disk at a point of the run.
class Unsynced {
public:
    // `existing` holds the paths present before the counted calls, so an O_CREAT open of one of
    // them makes no new name.
    Unsynced(const QString& folder, QSet<QString> existing)
        : m_folder(folder), m_existing(std::move(existing)) {}

    void take(const FsCall& call, QStringList& faults) {
        switch (call.kind) {
        case FsCall::Kind::Create:
            // Only the first creation of a path not known to exist is a name change waiting for
            // its folder's sync.
            if (!m_existing.contains(call.path)) {
                m_existing.insert(call.path);
                entry(call.path, QStringLiteral("made %1").arg(shown(call.path)));
            }
            break;
        case FsCall::Kind::Write:
            // Only the last unsynced write is kept per path; a later write replaces its line.
            m_bytes[call.path] = QStringLiteral("bytes written to %1").arg(shown(call.path));
            break;
        case FsCall::Kind::Sync:
            // m_entries is keyed by folder path, so syncing a folder clears the names changed
            // inside it, and syncing a file clears its bytes.
            m_bytes.remove(call.path);
            m_entries.remove(call.path);
            break;
        case FsCall::Kind::Rename:
            rename(call.path, call.target, faults);
            break;
        case FsCall::Kind::Link:
            // The linked file's unsynced bytes are a fault at once, and the new name waits for a
            // sync of the target's folder.
            if (m_bytes.contains(call.path))
                faults << QStringLiteral("%1 linked as %2 before its bytes were synced")
                              .arg(shown(call.path), shown(call.target));
            m_existing.insert(call.target);
            entry(call.target, QStringLiteral("%1 linked as %2").arg(shown(call.path), shown(call.target)));
            break;
        case FsCall::Kind::MakeFolder:
            m_existing.insert(call.path);
            entry(call.path, QStringLiteral("folder %1 made").arg(shown(call.path)));
            break;
        case FsCall::Kind::Remove:
            // A removed file has no bytes left to lose, but its removal is a name change in its
            // folder.
            m_existing.remove(call.path);
            m_bytes.remove(call.path);
            entry(call.path, QStringLiteral("%1 removed").arg(shown(call.path)));
            break;
        // Marks change nothing here; durabilityFaults handles them before handing the call over.
        case FsCall::Kind::Mark:
            break;
        }
    }

    QStringList pending() const {
        // Byte lines come first, then folder entries in QMap's sorted folder order; the tests
        // expect exactly this order.
        QStringList all = m_bytes.values();
        for (const QStringList& entries : m_entries)
            all += entries;
        return all;
    }

private:
    // Paths are shown relative to the run's folder: "/w/a/T.db" under "/w" gives "a/T.db".
    QString shown(const QString& path) const { return path.mid(m_folder.size() + 1); }

    void entry(const QString& path, const QString& what) {
        m_entries[folderOf(path)].append(what + QStringLiteral(" without a sync of its folder"));
    }

    void rename(const QString& from, const QString& to, QStringList& faults) {
        const QString what = QStringLiteral("%1 renamed to %2").arg(shown(from), shown(to));
        // The unsynced bytes of the renamed file count as a fault and are then no longer tracked.
        if (m_bytes.remove(from))
            faults << what + QStringLiteral(" before its bytes were synced");
        QMap<QString, QString> bytes;
        // Everything under the source path, including the files inside a renamed folder, follows
        // it to the new path.
        for (auto it = m_bytes.begin(); it != m_bytes.end(); ++it)
            bytes.insert(moved(it.key(), from, to), it.value());
        m_bytes = bytes;
        QSet<QString> existing;
        for (const QString& path : m_existing)
            existing.insert(moved(path, from, to));
        m_existing = existing;
        m_existing.insert(to);
        entry(to, what);
        // A move between folders changes a name in both folders, so both need a sync.
        if (folderOf(from) != folderOf(to))
            entry(from, what);
    }

    QString m_folder;
    QSet<QString> m_existing;
    QMap<QString, QString> m_bytes;       // path: its last unsynced write
    QMap<QString, QStringList> m_entries; // folder: names changed there since its last sync
};

// Marks always count; any other call counts when its path or its target lies under the run's
// folder.
bool counts(const FsCall& call, const QString& folder) {
    return call.kind == FsCall::Kind::Mark || isUnder(call.path, folder) || isUnder(call.target, folder);
}

} // namespace

QStringList durabilityFaults(const RecordedRun& run, const QString& markText) {
    QStringList faults;
    Unsynced unsynced(run.folder, run.existing);
    int marks = 0;
    for (std::size_t i = run.firstCounted; i < run.calls.size(); ++i) {
        const FsCall& call = run.calls[i];
        if (!counts(call, run.folder))
            continue;
        // A mark matches by substring. Pending changes are listed before the mark is taken, so a
        // sync that comes after the mark is too late.
        if (call.kind == FsCall::Kind::Mark && !markText.isEmpty() && call.path.contains(markText)) {
            ++marks;
            for (const QString& what : unsynced.pending())
                faults << QStringLiteral("before \"%1\": %2").arg(call.path, what);
        }
        unsynced.take(call, faults);
    }
    // When a mark text was given but never matched, the fault carries the exit code and the last
    // 4000 bytes of the run's output.
    if (markText.isEmpty())
        for (const QString& what : unsynced.pending())
            faults << QStringLiteral("at the end: %1").arg(what);
    else if (marks == 0)
        faults << QStringLiteral("no mark \"%1\" in the run (exit code %2):\n%3")
                      .arg(markText)
                      .arg(run.exitCode)
                      .arg(QString::fromLocal8Bit(run.output.right(4000)));
    return faults;
}

void expectDurableBefore(const QStringList& markTexts) {
    // The check skips when this machine cannot record the run.
    if (const std::optional<QString> reason = FsRecorder::unavailable())
        GTEST_SKIP() << reason->toStdString();
    const RecordedRun run = FsRecorder().runThisTest();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Each mark text is checked separately against the same recorded run; an empty joined string
    // means no fault.
    for (const QString& markText : markTexts)
        EXPECT_EQ(durabilityFaults(run, markText).join(u'\n').toStdString(), "");
}
