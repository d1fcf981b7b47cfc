/* Preloaded into a run (LD_PRELOAD) by IoFaults: counts the calls of each kind on files under one
 * folder and fails the chosen one, forwarding everything else to the next definition
 * (dlsym(RTLD_NEXT)). Without TALERZAN_IO_FAULTS in the environment it only forwards. */
#define _GNU_SOURCE
#include "IoFaultControl.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

/* Looks the real function up on every use, cast to the type of the wrapper of the same name, so
   the forwarded call keeps the real signature. */
#define REAL(name) ((__typeof__(&name))realFunction(#name))

static void* realFunction(const char* name) {
    void* function = dlsym(RTLD_NEXT, name);
    /* Without a next definition there is nothing to forward to, so the process stops instead of
       calling through a null pointer. */
    if (!function)
        abort();
    return function;
}

/* Stays null when the variable is unset or the block cannot be mapped; then every wrapper only
   forwards. */
static struct IoFaultControl* control;
static pthread_once_t controlOnce = PTHREAD_ONCE_INIT;

static void mapControl(void) {
    const char* path = getenv("TALERZAN_IO_FAULTS");
    if (!path)
        return;
    /* The real open is used because the wrapped one would reach armedControl again while
       pthread_once is still running this function. */
    const int fd = REAL(open)(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    /* MAP_SHARED lets every process of the run see the test's arming and add to the same counts;
       the mapping outlives the closed descriptor. */
    void* block = mmap(NULL, sizeof(struct IoFaultControl), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    REAL(close)(fd);
    if (block != MAP_FAILED)
        control = block;
}

static struct IoFaultControl* armedControl(void) {
    pthread_once(&controlOnce, mapControl);
    /* The armed flag is read on every call, so the test can arm or disarm while the processes run. */
    return control && __atomic_load_n(&control->armed, __ATOMIC_SEQ_CST) ? control : NULL;
}

static int underFolder(const struct IoFaultControl* c, const char* path) {
    const size_t length = strlen(c->folder);
    /* Matches only at a name boundary: with the folder /w, /w and /w/a match but /wx does not; an
       empty folder matches nothing. */
    return length > 0 && strncmp(path, c->folder, length) == 0 && (path[length] == '/' || path[length] == 0);
}

static int fdPath(int fd, char* path, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    /* readlink does not terminate the text, so one byte is kept free for the terminator; a
       descriptor that cannot be read gives 0, and the call is then neither counted nor failed. */
    const ssize_t length = readlink(link, path, size - 1);
    if (length < 0)
        return 0;
    path[length] = 0;
    return 1;
}

/* Takes "." and ".." out of an absolute path, in place. */
static void normalize(char* path) {
    char* out = path;
    const char* in = path;
    /* Example: /a/./b/../c//d becomes /a/c/d. ".." backs the output up to the last slash, which
       the next name overwrites; at the top it stays at "/". Writing in place works because the
       output never runs ahead of the input. */
    while (*in) {
        while (*in == '/')
            ++in;
        const char* end = strchrnul(in, '/');
        const size_t length = (size_t)(end - in);
        if (length == 1 && in[0] == '.') {
        } else if (length == 2 && in[0] == '.' && in[1] == '.') {
            while (out > path && *--out != '/') {
            }
        } else if (length > 0) {
            *out++ = '/';
            memmove(out, in, length);
            out += length;
        }
        in = end;
    }
    if (out == path)
        *out++ = '/';
    *out = 0;
}

/* The absolute form of `path` taken relative to `dirfd`, without resolving links. */
static int absolutePath(int dirfd, const char* path, char* out, size_t size) {
    char base[PATH_MAX];
    /* Links are not followed, so a path counts by its name alone. No working folder, an unreadable
       folder descriptor, or a result that does not fit gives 0, and then no fault. */
    if (path[0] != '/' &&
        (dirfd == AT_FDCWD ? getcwd(base, sizeof base) == NULL : !fdPath(dirfd, base, sizeof base)))
        return 0;
    if ((path[0] == '/' ? snprintf(out, size, "%s", path) : snprintf(out, size, "%s/%s", base, path)) >=
        (int)size)
        return 0;
    normalize(out);
    return 1;
}

/* Counts the call and tells whether it fails; errno is set when it does. */
static int failsHere(struct IoFaultControl* c, enum IoFaultKind kind) {
    /* Every call that reaches here is counted under its own kind, whichever kind is chosen, so the
       run that only counts learns how many calls of each kind there are. With at 3, only the third
       call fails; with forGood, the third and all later ones fail. */
    const int number = __atomic_add_fetch(&c->calls[kind], 1, __ATOMIC_SEQ_CST);
    if (c->kind != (int)kind || c->at <= 0 || (number != c->at && !(c->forGood && number > c->at)))
        return 0;
    __atomic_add_fetch(&c->injected, 1, __ATOMIC_SEQ_CST);
    /* The wrappers return -1 without calling the real function, so the caller sees this errno and
       nothing reaches the file. */
    errno = c->errorCode;
    return 1;
}

static int failsOnFd(int fd, enum IoFaultKind kind) {
    struct IoFaultControl* c = armedControl();
    char path[PATH_MAX];
    /* The && order means calls off the folder, or on descriptors without a path, are never
       counted. */
    return c && fdPath(fd, path, sizeof path) && underFolder(c, path) && failsHere(c, kind);
}

static int failsOnPath(int dirfd, const char* name, enum IoFaultKind kind) {
    struct IoFaultControl* c = armedControl();
    char path[PATH_MAX];
    return c && name && absolutePath(dirfd, name, path, sizeof path) && underFolder(c, path) &&
           failsHere(c, kind);
}

static int writes(int flags) {
    /* A read-only open still counts when it creates or truncates, as with O_RDONLY|O_CREAT. */
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

static mode_t modeOf(int flags, va_list args) {
    /* The mode is read only when one was passed, since reading an absent variadic argument is
       undefined; O_TMPFILE is compared whole because its value includes the bits of O_DIRECTORY. */
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}

/* writing */
ssize_t write(int fd, const void* buffer, size_t count) {
    return failsOnFd(fd, IoFaultWrite) ? -1 : REAL(write)(fd, buffer, count);
}
ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return failsOnFd(fd, IoFaultWrite) ? -1 : REAL(pwrite)(fd, buffer, count, offset);
}
ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
    return failsOnFd(fd, IoFaultWrite) ? -1 : REAL(pwrite64)(fd, buffer, count, offset);
}
ssize_t writev(int fd, const struct iovec* vector, int count) {
    return failsOnFd(fd, IoFaultWrite) ? -1 : REAL(writev)(fd, vector, count);
}
ssize_t pwritev(int fd, const struct iovec* vector, int count, off_t offset) {
    return failsOnFd(fd, IoFaultWrite) ? -1 : REAL(pwritev)(fd, vector, count, offset);
}
ssize_t pwritev64(int fd, const struct iovec* vector, int count, off64_t offset) {
    return failsOnFd(fd, IoFaultWrite) ? -1 : REAL(pwritev64)(fd, vector, count, offset);
}
ssize_t sendfile(int out, int in, off_t* offset, size_t count) {
    /* Only the descriptor written to is checked; the source may lie anywhere. */
    return failsOnFd(out, IoFaultWrite) ? -1 : REAL(sendfile)(out, in, offset, count);
}
ssize_t sendfile64(int out, int in, off64_t* offset, size_t count) {
    return failsOnFd(out, IoFaultWrite) ? -1 : REAL(sendfile64)(out, in, offset, count);
}
ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t count,
                        unsigned int flags) {
    return failsOnFd(out, IoFaultWrite) ? -1
                                        : REAL(copy_file_range)(in, inOffset, out, outOffset, count, flags);
}

/* syncing */
int fsync(int fd) {
    return failsOnFd(fd, IoFaultSync) ? -1 : REAL(fsync)(fd);
}
int fdatasync(int fd) {
    return failsOnFd(fd, IoFaultSync) ? -1 : REAL(fdatasync)(fd);
}

/* renaming: a name moved into or out of the folder counts */
static int renameFails(int oldDir, const char* oldName, int newDir, const char* newName) {
    struct IoFaultControl* c = armedControl();
    char oldPath[PATH_MAX];
    char newPath[PATH_MAX];
    if (!c || !absolutePath(oldDir, oldName, oldPath, sizeof oldPath) ||
        !absolutePath(newDir, newName, newPath, sizeof newPath))
        return 0;
    /* One count per call, whether the old name, the new name or both lie under the folder; both
       names must resolve first. */
    return (underFolder(c, oldPath) || underFolder(c, newPath)) && failsHere(c, IoFaultRename);
}
int rename(const char* oldName, const char* newName) {
    return renameFails(AT_FDCWD, oldName, AT_FDCWD, newName) ? -1 : REAL(rename)(oldName, newName);
}
int renameat(int oldDir, const char* oldName, int newDir, const char* newName) {
    return renameFails(oldDir, oldName, newDir, newName) ? -1
                                                         : REAL(renameat)(oldDir, oldName, newDir, newName);
}
int renameat2(int oldDir, const char* oldName, int newDir, const char* newName, unsigned int flags) {
    return renameFails(oldDir, oldName, newDir, newName)
               ? -1
               : REAL(renameat2)(oldDir, oldName, newDir, newName, flags);
}

/* creating and opening for writing */
static int openFails(int dirfd, const char* path, int flags) {
    return writes(flags) && failsOnPath(dirfd, path, IoFaultCreate);
}
int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    /* The mode is always passed on, 0 when the caller gave none. */
    return openFails(AT_FDCWD, path, flags) ? -1 : REAL(open)(path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openFails(AT_FDCWD, path, flags) ? -1 : REAL(open64)(path, flags, mode);
}
int openat(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openFails(dirfd, path, flags) ? -1 : REAL(openat)(dirfd, path, flags, mode);
}
int openat64(int dirfd, const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openFails(dirfd, path, flags) ? -1 : REAL(openat64)(dirfd, path, flags, mode);
}
/* the fortified forms, called for open without a mode */
int __open_2(const char* path, int flags) {
    /* These take no mode at all, so none is read or passed. */
    return openFails(AT_FDCWD, path, flags) ? -1 : REAL(open)(path, flags);
}
int __open64_2(const char* path, int flags) {
    return openFails(AT_FDCWD, path, flags) ? -1 : REAL(open64)(path, flags);
}
int __openat_2(int dirfd, const char* path, int flags) {
    return openFails(dirfd, path, flags) ? -1 : REAL(openat)(dirfd, path, flags);
}
int __openat64_2(int dirfd, const char* path, int flags) {
    return openFails(dirfd, path, flags) ? -1 : REAL(openat64)(dirfd, path, flags);
}
int creat(const char* path, mode_t mode) {
    /* creat always creates or truncates, so no flag test is needed. */
    return failsOnPath(AT_FDCWD, path, IoFaultCreate) ? -1 : REAL(creat)(path, mode);
}
int creat64(const char* path, mode_t mode) {
    return failsOnPath(AT_FDCWD, path, IoFaultCreate) ? -1 : REAL(creat64)(path, mode);
}
static int fopenWrites(const char* mode) {
    /* Any of w, a or + in the mode counts as writing, so "r+" does and "r" or "rb" do not; a fault
       returns NULL with errno set. */
    return strpbrk(mode, "wa+") != NULL;
}
FILE* fopen(const char* path, const char* mode) {
    return fopenWrites(mode) && failsOnPath(AT_FDCWD, path, IoFaultCreate) ? NULL : REAL(fopen)(path, mode);
}
FILE* fopen64(const char* path, const char* mode) {
    return fopenWrites(mode) && failsOnPath(AT_FDCWD, path, IoFaultCreate) ? NULL : REAL(fopen64)(path, mode);
}

/* truncating */
int ftruncate(int fd, off_t length) {
    return failsOnFd(fd, IoFaultTruncate) ? -1 : REAL(ftruncate)(fd, length);
}
int ftruncate64(int fd, off64_t length) {
    return failsOnFd(fd, IoFaultTruncate) ? -1 : REAL(ftruncate64)(fd, length);
}
int truncate(const char* path, off_t length) {
    return failsOnPath(AT_FDCWD, path, IoFaultTruncate) ? -1 : REAL(truncate)(path, length);
}
int truncate64(const char* path, off64_t length) {
    return failsOnPath(AT_FDCWD, path, IoFaultTruncate) ? -1 : REAL(truncate64)(path, length);
}

/* closing: the descriptor is released even when the close reports a failure, as the system does */
int close(int fd) {
    struct IoFaultControl* c = armedControl();
    /* Flags are read only while armed; a descriptor that cannot be read gives -1, so the real
       close runs and reports the error itself. */
    const int flags = c ? fcntl(fd, F_GETFL) : -1;
    char path[PATH_MAX];
    /* Only descriptors opened for writing can fail on close. */
    const int fails = c && flags >= 0 && (flags & O_ACCMODE) != O_RDONLY && fdPath(fd, path, sizeof path) &&
                      underFolder(c, path) && failsHere(c, IoFaultClose);
    if (!fails)
        return REAL(close)(fd);
    /* The real close may change errno, so the chosen one is saved and put back after it. */
    const int error = errno;
    REAL(close)(fd);
    errno = error;
    return -1;
}

/* making folders */
int mkdir(const char* path, mode_t mode) {
    return failsOnPath(AT_FDCWD, path, IoFaultMkdir) ? -1 : REAL(mkdir)(path, mode);
}
int mkdirat(int dirfd, const char* path, mode_t mode) {
    return failsOnPath(dirfd, path, IoFaultMkdir) ? -1 : REAL(mkdirat)(dirfd, path, mode);
}

/* removing */
int unlink(const char* path) {
    return failsOnPath(AT_FDCWD, path, IoFaultUnlink) ? -1 : REAL(unlink)(path);
}
int unlinkat(int dirfd, const char* path, int flags) {
    /* Removing a folder through AT_REMOVEDIR counts under the same kind as removing a file. */
    return failsOnPath(dirfd, path, IoFaultUnlink) ? -1 : REAL(unlinkat)(dirfd, path, flags);
}
int rmdir(const char* path) {
    /* rmdir is counted under the same kind as unlink. */
    return failsOnPath(AT_FDCWD, path, IoFaultUnlink) ? -1 : REAL(rmdir)(path);
}
