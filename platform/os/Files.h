#pragma once

#include <QString>

namespace tz::os {

// Creates one folder and syncs it into its parent; false when it exists already or the system
// refuses the creation. A failed sync raises IoError.
bool createFolder(const QString& dosPath);

// Deletes one file; false when it does not exist, is a folder, is read-only (no write permission
// for its owner, the host's form of the read-only attribute) or the system refuses.
bool deleteFile(const QString& dosPath);

// Deletes a file only when no process holds it (File::createHeld); false when one does or the
// deletion fails.
bool deleteUnheldFile(const QString& dosPath);

// An open file moved in blocks. Every failure raises IoError with the system's reason.
class File {
public:
    static File openRead(const QString& dosPath);
    // Creates the file or empties an existing one, for writing.
    static File create(const QString& dosPath);
    // The same, holding the engine's exclusive lock on the file for as long as it is open, so that
    // nobody takes a file being written for one left behind.
    static File createHeld(const QString& dosPath);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File(); // closes quietly when close() was not called

    qint64 size() const;
    // Up to maxBytes; 0 at the end of the file.
    qint64 read(char* buffer, qint64 maxBytes);
    // The count actually written: fewer than asked when the disk fills part way through the
    // block. A block of which nothing can be written raises IoError.
    qint64 write(const char* buffer, qint64 bytes);
    void close();

    const QString& path() const { return m_path; }

private:
    File(int descriptor, const QString& path) : m_fd(descriptor), m_path(path) {}
    void release() noexcept;

    int m_fd = -1;
    QString m_path;
};

} // namespace tz::os
