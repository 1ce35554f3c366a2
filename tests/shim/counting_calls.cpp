// Counts the calls that ask the file system about a name or a descriptor
// (the stat family and access), for the tests that keep what reading a
// photo costs. Loaded with LD_PRELOAD; at exit the count is written to the
// file that CHS_COUNT_CALLS names. Every call is passed on unchanged.
//
// With CHS_COUNT_OPENS set, each open of a name ending in CHS_COUNT_OPENS_ENDING
// is also written there as it happens, one line each: "r NAME" when opened
// for reading only, "w NAME" otherwise (the readings and the writes of a save).
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>

// sys/stat.h is left out: its declarations of the calls defined here differ
// from one C library version to the next, so the buffers are plain pointers.
namespace {
std::atomic<long> calls{0};

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void report()
{
    const char* to = getenv("CHS_COUNT_CALLS");
    if (!to || !*to)
        return;
    if (FILE* file = std::fopen(to, "w")) {
        std::fprintf(file, "%ld\n", calls.load());
        std::fclose(file);
    }
}
}

namespace {
void noteOpen(const char* path, int flags)
{
    const char* to = getenv("CHS_COUNT_OPENS");
    const char* ending = getenv("CHS_COUNT_OPENS_ENDING");
    if (!to || !*to || !path || !ending)
        return;
    const size_t length = std::strlen(path), endingLength = std::strlen(ending);
    if (length < endingLength || std::strcmp(path + length - endingLength, ending) != 0)
        return;
    static std::mutex lock;
    std::lock_guard guard(lock);
    // Opened without this shim's own open: fopen calls the C library's.
    if (FILE* file = std::fopen(to, "a")) {
        std::fprintf(file, "%c %s\n", (flags & O_ACCMODE) == O_RDONLY ? 'r' : 'w', path);
        std::fclose(file);
    }
}
}

// open and openat take the mode only when they create a file.
#define CHS_OPEN(name, parameters, arguments)                                     \
    extern "C" int name parameters                                                \
    {                                                                             \
        va_list rest;                                                             \
        va_start(rest, flags);                                                    \
        const unsigned mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, unsigned) : 0; \
        va_end(rest);                                                             \
        noteOpen(path, flags);                                                    \
        static const auto next = real<int(*)(CHS_OPEN_TYPES_##name)>(#name);      \
        return next arguments;                                                    \
    }
#define CHS_OPEN_TYPES_open const char*, int, ...
#define CHS_OPEN_TYPES_open64 const char*, int, ...
#define CHS_OPEN_TYPES_openat int, const char*, int, ...
#define CHS_OPEN_TYPES_openat64 int, const char*, int, ...
CHS_OPEN(open, (const char* path, int flags, ...), (path, flags, mode))
CHS_OPEN(open64, (const char* path, int flags, ...), (path, flags, mode))
CHS_OPEN(openat, (int fd, const char* path, int flags, ...), (fd, path, flags, mode))
CHS_OPEN(openat64, (int fd, const char* path, int flags, ...), (fd, path, flags, mode))

#define CHS_COUNTED(name, parameters, arguments)                                  \
    extern "C" int name parameters                                                \
    {                                                                             \
        ++calls;                                                                  \
        static const auto next = real<int(*) parameters>(#name);                  \
        return next arguments;                                                    \
    }

CHS_COUNTED(stat, (const char* path, void* buffer), (path, buffer))
CHS_COUNTED(stat64, (const char* path, void* buffer), (path, buffer))
CHS_COUNTED(lstat, (const char* path, void* buffer), (path, buffer))
CHS_COUNTED(lstat64, (const char* path, void* buffer), (path, buffer))
CHS_COUNTED(fstat, (int fd, void* buffer), (fd, buffer))
CHS_COUNTED(fstat64, (int fd, void* buffer), (fd, buffer))
CHS_COUNTED(fstatat, (int fd, const char* path, void* buffer, int flags), (fd, path, buffer, flags))
CHS_COUNTED(fstatat64, (int fd, const char* path, void* buffer, int flags), (fd, path, buffer, flags))
CHS_COUNTED(statx, (int fd, const char* path, int flags, unsigned mask, void* buffer), (fd, path, flags, mask, buffer))
CHS_COUNTED(access, (const char* path, int mode), (path, mode))
CHS_COUNTED(faccessat, (int fd, const char* path, int mode, int flags), (fd, path, mode, flags))
