#pragma once

#include <sys/types.h>

namespace chronoscribe {

// The system calls through which saved dates reach the disk. A failing disk
// is hard to come by on purpose, so tests put their faults in here (an EIO on
// the second write, a flush that fails) and the writer meets them exactly
// where a real disk would report them.
struct DiskCalls {
    ssize_t (*pwrite)(int fd, const void* bytes, size_t length, off_t offset);
    int (*fdatasync)(int fd);
    int (*syncfs)(int fd);
    // renameat2(2): flags 0 replaces the target, RENAME_NOREPLACE never does.
    int (*renameat2)(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);

    // The calls in use; the system's own unless a test replaced them.
    static DiskCalls& current();
    static DiskCalls system();
};

} // namespace chronoscribe
