#pragma once

#include <sys/types.h>

// The system calls through which saved dates reach the disk. A failing disk
// is hard to come by on purpose, so tests put their faults in here (an EIO on
// the second write, a flush that fails) and the writer meets them exactly
// where a real disk would report them.
struct CHSDiskCalls {
    ssize_t (*pwrite)(int fd, const void* bytes, size_t length, off_t offset);
    int (*fdatasync)(int fd);
    int (*syncfs)(int fd);

    // The calls in use; the system's own unless a test replaced them.
    static CHSDiskCalls& current();
    static CHSDiskCalls system();
};
