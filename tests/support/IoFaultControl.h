#ifndef TALERZAN_IO_FAULT_CONTROL_H
#define TALERZAN_IO_FAULT_CONTROL_H

/* The block a test shares with the fault shim (IoFaultShim.c) in every process of one run, through a
 * file mapped by all of them: which call fails and how, and how many calls of each kind were made
 * under the folder while armed. Plain C, as the shim is. */

enum { kIoFaultKinds = 8, kIoFaultFolderBytes = 4096 };

/* The kinds of call, in the order of IoKind in IoFaults.h. */
enum IoFaultKind {
    IoFaultWrite,    /* write, pwrite, writev, pwritev, sendfile, copy_file_range */
    IoFaultSync,     /* fsync, fdatasync */
    IoFaultRename,   /* rename, renameat, renameat2: either name under the folder */
    IoFaultCreate,   /* open, openat, creat, fopen for writing or creating */
    IoFaultTruncate, /* ftruncate, truncate */
    IoFaultClose,    /* close of a file opened for writing */
    IoFaultMkdir,    /* mkdir, mkdirat */
    IoFaultUnlink    /* unlink, unlinkat, rmdir */
};

struct IoFaultControl {
    int armed;     /* calls count, and fail, only while this is set */
    int kind;      /* the kind whose call fails */
    int at;        /* the 1-based number of the call that fails; 0: none fails */
    int forGood;   /* every call of the kind from `at` on fails, not that one alone */
    int errorCode; /* the errno a failed call leaves */
    int injected;  /* how many calls were failed */
    int calls[kIoFaultKinds];
    char folder[kIoFaultFolderBytes]; /* absolute, without a trailing slash */
};

#endif
