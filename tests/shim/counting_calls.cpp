// Counts the calls that ask the file system about a name or a descriptor
// (the stat family and access), for the tests that keep what reading a
// photo costs. Loaded with LD_PRELOAD; at exit the count is written to the
// file that CHS_COUNT_CALLS names. Every call is passed on unchanged.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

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
