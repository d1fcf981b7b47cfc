#include "app/archive/FileCopy.h"

#include "app/archive/ArchiveWindow.h"
#include "platform/db/SharedLock.h"
#include "platform/forms/FileList.h"
#include "platform/os/DiskSpace.h"
#include "platform/os/DosPath.h"
#include "platform/os/DurableFiles.h"
#include "platform/os/Errors.h"
#include "platform/os/FileSearch.h"
#include "platform/os/Files.h"

#include <QElapsedTimer>
#include <array>
#include <cerrno>
#include <functional>
#include <optional>

namespace {

constexpr qint64 kBlock = 1024;
// Painting after every block cost far more than the disk; the eye sees no difference.
constexpr qint64 kRepaintMs = 50;
const QString kTemporary = QStringLiteral(".$$$");

// A name from a file list is one plain component: a host name holding a separator or a
// wildcard would lead the path out of its folder or stand for other files.
void checkPlainName(const QString& name, const QString& targetFolder) {
    const bool plain = !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'\\') &&
                       !name.contains(u'/') && !name.contains(u'*') && !name.contains(u'?');
    if (!plain)
        throw tz::os::IoError(EINVAL, tz::forms::inFolder(targetFolder, name));
}

int percent(qint64 part, qint64 whole) {
    return static_cast<int>(qMin<qint64>(part * 100 / whole, 100));
}

// The progress of one file: the controls take their values after every block and are painted at
// most every kRepaintMs and once the file is done. The free space is counted down from the figure
// at the start of the file.
class FileProgress {
public:
    FileProgress(ArchiveWindow& window, const CopyTexts& texts, const QString& targetFolder, qint64 size,
                 qint64& moved, qint64 total)
        : m_window(window), m_texts(texts), m_size(size), m_moved(moved), m_total(total),
          m_freeBefore(tz::os::diskFree(targetFolder.at(0))) {
        ++m_window.LicznikZbiorow;
        // A bar paints itself at once on every visible step; here it waits for the others.
        for (QWidget* bar : bars())
            bar->setUpdatesEnabled(false);
        m_sincePaint.start();
    }
    ~FileProgress() {
        for (QWidget* bar : bars())
            bar->setUpdatesEnabled(true);
    }
    FileProgress(const FileProgress&) = delete;
    FileProgress& operator=(const FileProgress&) = delete;

    void advance(qint64 count) {
        m_done += count;
        m_moved += count;
        if (m_total != 0 && m_size != 0)
            m_window.LabelProcent->setText(QString::number(percent(m_done, m_size)) +
                                           QStringLiteral("% zbioru"));
        const qint64 freeKb = qMax<qint64>(m_freeBefore - m_done, 0) / 1024;
        m_window.LabelIleMiejsca->setText(m_texts.freeSpacePrefix + QString::number(freeKb) +
                                          QStringLiteral(" kB"));
        m_window.LabelLicznik->setText(QStringLiteral("Zbiór ") + QString::number(m_window.LicznikZbiorow));
        if (m_total != 0) {
            if (m_size != 0)
                m_window.ProgressBar1->setValue(percent(m_done, m_size));
            m_window.ProgressBar2->setValue(percent(m_moved, m_total));
        }
        if (m_sincePaint.elapsed() >= kRepaintMs)
            repaintNow();
    }

    qint64 done() const { return m_done; }

    // The last values on the screen; a file that moved nothing changed nothing.
    void finish() {
        if (m_done != 0)
            repaintNow();
    }

private:
    std::array<QWidget*, 2> bars() const { return {m_window.ProgressBar1, m_window.ProgressBar2}; }

    void repaintNow() {
        for (QWidget* bar : bars())
            bar->setUpdatesEnabled(true);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 m_window.LabelProcent, m_window.LabelIleMiejsca, m_window.LabelLicznik,
                 m_window.ProgressBar1, m_window.ProgressBar2})
            control->repaint();
        for (QWidget* bar : bars())
            bar->setUpdatesEnabled(false);
        m_sincePaint.restart();
    }

    ArchiveWindow& m_window;
    const CopyTexts& m_texts;
    const qint64 m_size;
    qint64& m_moved;
    const qint64 m_total;
    const qint64 m_freeBefore;
    qint64 m_done = 0;
    QElapsedTimer m_sincePaint;
};

// The user's file, never the temporary one, is what an error names.
[[noreturn]] void rethrowFor(const tz::os::IoError& error, const QString& target) {
    throw tz::os::IoError(error.code(), target);
}

QString host(const QString& dosPath) {
    return tz::os::resolveHostPath(dosPath);
}

} // namespace

bool isWorkingFile(const QString& name) {
    return name.endsWith(QStringLiteral("-journal"), Qt::CaseInsensitive) || name.endsWith(kTemporary);
}

void removeAbandonedCopies(const QString& folder) {
    try {
        for (const tz::os::DirEntry& entry :
             tz::os::findEntries(tz::forms::inFolder(folder, QStringLiteral("*"))))
            if (!entry.isFolder && entry.name.endsWith(kTemporary))
                tz::os::deleteUnheldFile(tz::forms::inFolder(folder, entry.name));
    } catch (const tz::os::IoError&) {
        // a folder that cannot be read holds nothing to remove; the copy itself reports it
    }
}

namespace {

// Copies a file in blocks into `temporary`, which its writer holds while it writes, showing the
// progress after every block; `complete` then runs with the written file still open. Any failure
// removes the temporary file and passes the error on, naming `target`.
void copyAside(ArchiveWindow& window, const QString& sourceFolder, const QString& targetFolder,
               const QString& name, qint64& moved, qint64 total, const CopyTexts& texts,
               const std::function<void(tz::os::File& written, const QString& temporary)>& complete) {
    checkPlainName(name, targetFolder);
    const QString sourcePath = tz::forms::inFolder(sourceFolder, name);
    tz::os::File source = tz::os::File::openRead(sourcePath);
    const QString target = tz::forms::inFolder(targetFolder, name);
    const QString temporary = target + kTemporary;
    {
        // Ends before the source closes: closing a descriptor drops the process's locks on the file.
        const tz::db::SharedLock consistent(host(sourcePath));
        const qint64 size = source.size();
        FileProgress progress(window, texts, targetFolder, size, moved, total);
        std::optional<tz::os::File> written;
        try {
            written = tz::os::File::createHeld(temporary);
            char block[kBlock];
            while (const qint64 count = source.read(block, kBlock)) {
                if (written->write(block, count) < count)
                    throw tz::os::Error(texts.shortWriteError);
                progress.advance(count);
            }
            progress.finish();
            complete(*written, temporary);
        } catch (const tz::os::IoError& error) {
            written.reset();
            tz::os::deleteFile(temporary);
            rethrowFor(error, target);
        } catch (...) {
            written.reset();
            tz::os::deleteFile(temporary);
            throw;
        }
    }
    source.close();
}

} // namespace

void copyFileInBlocks(ArchiveWindow& window, const QString& sourceFolder, const QString& targetFolder,
                      const QString& name, qint64& moved, qint64 total, const CopyTexts& texts) {
    const QString target = tz::forms::inFolder(targetFolder, name);
    copyAside(window, sourceFolder, targetFolder, name, moved, total, texts,
              [&](tz::os::File& written, const QString& temporary) {
                  tz::os::putFileInPlace(temporary, target);
                  written.close();
              });
}

tz::os::File copyBeside(ArchiveWindow& window, const QString& sourceFolder, const QString& targetFolder,
                        const QString& name, qint64& moved, qint64 total, const CopyTexts& texts) {
    std::optional<tz::os::File> kept;
    copyAside(window, sourceFolder, targetFolder, name, moved, total, texts,
              [&](tz::os::File& written, const QString& temporary) {
                  tz::os::syncFile(temporary);
                  kept.emplace(std::move(written));
              });
    return std::move(*kept);
}

QString besideName(const QString& name) {
    return name + kTemporary;
}
