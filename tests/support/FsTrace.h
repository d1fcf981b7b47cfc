#pragma once

#include <QString>
#include <vector>

// The file-system calls of a process tree as strace saw them, in the order they returned. Only calls
// that succeeded are kept (and marks, which always fail); paths are absolute and clean.
struct FsCall {
    enum class Kind {
        Create, // a file opened with O_CREAT
        Write,  // bytes written, or the file emptied or cut to a size
        Sync,   // fsync or fdatasync, of a file or of a folder
        Rename,
        Link, // a second name for a file, such as the final name of an O_TMPFILE one
        MakeFolder,
        Remove, // a file or a folder
        Mark,   // a point the traced program named (see FsRecorder.h)
    };
    Kind kind;
    QString path; // the mark's text for a Mark
    QString target = {};
};

// Reads the output of `strace -f -y` for the calls traced by FsRecorder; relative paths of the calls
// that take no folder descriptor are resolved against the current folder, which starts as
// `startFolder` and follows chdir and fchdir.
std::vector<FsCall> parseStraceOutput(const QByteArray& output, const QString& startFolder);

// The path of the access() call that leaves `text` in a trace.
QByteArray markPath(const QString& text);
