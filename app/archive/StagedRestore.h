#pragma once

#include "platform/os/Files.h"

#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class ArchiveWindow;
struct CopyTexts;

namespace tz::db {
class ExclusiveFile;
}

// Raised when the files could neither all be put in place nor all be put back: the folder holds
// some archived files beside live ones. `cause` is the failure that started it.
struct PartlyRestored {
    std::exception_ptr cause;
};

// Archived files written over the live files of one folder, all or nothing. Each archived file is first
// copied beside its live namesake and synced; only when every one is whole, and a copy of each live
// file it replaces is kept beside it, are they put in place: a table by writing the archived content
// into it (journaled, so that a program that has it open reads the new rows), any other file by
// rename. A failure on the way puts back by rename what was replaced and passes the failure on. While
// it lives it holds every live file it replaces from this process's cursors and from other programs;
// at its end the cursors read their files afresh and no copy is left.
class StagedRestore {
public:
    explicit StagedRestore(const QString& folder);
    ~StagedRestore();
    StagedRestore(const StagedRestore&) = delete;
    StagedRestore& operator=(const StagedRestore&) = delete;

    // Takes the live file of that name, when there is one; the engine's "in use" error when another
    // program holds it.
    void hold(const QString& name);
    // Copies one archived file beside the live one, with the block copy's progress.
    void stage(ArchiveWindow& window, const QString& sourceFolder, const QString& name, qint64& moved,
               qint64 total, const CopyTexts& texts);
    // Puts every staged file in place and gives the live files back. On a failure every live file is
    // as it was and the failure is raised again, or PartlyRestored when that cannot be done.
    void putInPlace();

private:
    struct Entry {
        QString name;
        std::unique_ptr<tz::db::ExclusiveFile> live; // none when the folder has no file of the name
        std::optional<tz::os::File> staged;
        std::optional<tz::os::File> kept;
        bool inPlace = false;  // written into the held table rather than renamed
        bool replaced = false; // the live name holds the archived content
    };

    Entry& entry(const QString& name);
    QString hostPath(const QString& name) const;
    void keepLiveFiles();
    void replace(Entry& entry);
    // False when a replaced file could not be put back.
    bool putBack();
    // Closes the copies, gives the live files back and removes what is left beside them.
    void finish() noexcept;

    QString m_folder;
    std::vector<Entry> m_entries;
    bool m_finished = false;
};
