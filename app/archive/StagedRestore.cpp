#include "app/archive/StagedRestore.h"

#include "app/archive/FileCopy.h"
#include "platform/db/ExclusiveFile.h"
#include "platform/forms/FileList.h"
#include "platform/os/DosPath.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <unistd.h>

namespace {

bool isSqliteFile(const QString& hostPath) {
    QFile file(hostPath);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// Where the live file's old content waits until every archived file is in place: a name no
// archived file stages under, since none of theirs ends in the working suffix.
QString keptName(const QString& name) {
    return besideName(besideName(name));
}

void noProgress(int, int) {}

} // namespace

StagedRestore::StagedRestore(const QString& folder) : m_folder(folder) {}

StagedRestore::~StagedRestore() {
    finish();
}

StagedRestore::Entry& StagedRestore::entry(const QString& name) {
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == name; });
    if (found != m_entries.end())
        return *found;
    m_entries.push_back(Entry{name, {}, {}, {}});
    return m_entries.back();
}

QString StagedRestore::hostPath(const QString& name) const {
    return tz::os::resolveHostPath(tz::forms::inFolder(m_folder, name));
}

void StagedRestore::hold(const QString& name) {
    const QString live = hostPath(name);
    if (!QFileInfo(live).isFile())
        return;
    auto held = std::make_unique<tz::db::ExclusiveFile>(live);
    entry(name).live = std::move(held);
}

void StagedRestore::stage(ArchiveWindow& window, const QString& sourceFolder, const QString& name,
                          qint64& moved, qint64 total, const CopyTexts& texts) {
    tz::os::File staged = copyBeside(window, sourceFolder, m_folder, name, moved, total, texts);
    entry(name).staged.emplace(std::move(staged));
}

void StagedRestore::putInPlace() {
    std::exception_ptr failure;
    try {
        keepLiveFiles();
        tz::os::syncFolder(m_folder);
        for (Entry& e : m_entries)
            if (e.staged)
                replace(e);
        tz::os::syncFolder(m_folder);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const bool putBackWhole = putBack();
        finish();
        if (!putBackWhole)
            throw PartlyRestored{failure};
        std::rethrow_exception(failure);
    }
    finish();
    try {
        tz::os::syncFolder(m_folder);
    } catch (const std::exception&) {
        // the restore was on the disk before the files went back; what this sync carries is removals
    }
}

void StagedRestore::keepLiveFiles() {
    for (Entry& e : m_entries)
        if (e.staged && e.live)
            e.kept.emplace(e.live->saveCopy(hostPath(keptName(e.name))));
}

void StagedRestore::replace(Entry& e) {
    const QString staged = hostPath(besideName(e.name));
    if (e.live && e.live->isTable() && isSqliteFile(staged)) {
        e.inPlace = true;
        // A failed write leaves the table to its journal, which is no longer the whole story once
        // the lock goes: it is put back from the kept copy like the others.
        e.replaced = true;
        e.live->copyFrom(staged, noProgress);
        return;
    }
    try {
        if (e.live)
            e.live->replaceBy(staged);
        else
            tz::os::putFileInPlace(staged, hostPath(e.name));
    } catch (...) {
        e.replaced = !QFileInfo::exists(staged);
        throw;
    }
    e.replaced = true;
}

bool StagedRestore::putBack() {
    bool whole = true;
    for (auto e = m_entries.rbegin(); e != m_entries.rend(); ++e) {
        if (!e->replaced)
            continue;
        try {
            if (!e->live) {
                if (::unlink(QFile::encodeName(hostPath(e->name)).constData()) != 0 && errno != ENOENT)
                    tz::os::throwIoError(hostPath(e->name));
            } else {
                const QString kept = hostPath(keptName(e->name));
                bool written = false;
                if (e->inPlace) {
                    try {
                        e->live->copyFrom(kept, noProgress);
                        written = true;
                    } catch (const std::exception&) {
                        // the disk that refused the write may still take the rename
                    }
                }
                if (!written)
                    e->live->putBack(kept);
            }
            e->replaced = false;
        } catch (const std::exception&) {
            whole = false;
        }
    }
    try {
        tz::os::syncFolder(m_folder);
    } catch (const std::exception&) {
        // the names are back as the running system sees them; the failure that started this is told
    }
    return whole;
}

void StagedRestore::finish() noexcept {
    if (m_finished)
        return;
    m_finished = true;
    // A copy now at a live name is held by its writer: it lets go before the cursors come back.
    for (Entry& e : m_entries) {
        e.staged.reset();
        e.kept.reset();
    }
    for (Entry& e : m_entries)
        e.live.reset();
    try {
        for (const Entry& e : m_entries)
            for (const QString& leftover : {besideName(e.name), keptName(e.name)})
                ::unlink(QFile::encodeName(hostPath(leftover)).constData());
    } catch (const std::exception&) {
        // what is left is a working file, which the next copy, restore or start removes
    }
}
