// A disk that fails on purpose, for the command-line tool's tests: loaded
// with LD_PRELOAD, it makes the writes and flushes that the environment names
// fail with EIO, as a failing disk reports them, and passes every other call
// to the C library.
//
//   CHS_FAIL_PWRITE=2,3   the 2nd and 3rd pwrite of the process fail
//   CHS_FAIL_PWRITE=all   every pwrite fails
//   CHS_FAIL_FLUSH=1      every fdatasync and syncfs fails
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/types.h>

// unistd.h is left out: its declarations of the calls defined here differ
// from one C library version to the next.
namespace {
int writes;

bool writeFails(int number)
{
    const char* list = getenv("CHS_FAIL_PWRITE");
    if (!list)
        return false;
    if (std::strcmp(list, "all") == 0)
        return true;
    while (*list) {
        char* end;
        const long n = std::strtol(list, &end, 10);
        if (end == list)
            return false;
        if (n == number)
            return true;
        list = *end == ',' ? end + 1 : end;
    }
    return false;
}

using WriteCall = ssize_t (*)(int, const void*, size_t, off_t);
using FlushCall = int (*)(int);

ssize_t failingWrite(const char* name, int fd, const void* bytes, size_t length, off_t offset)
{
    if (writeFails(__atomic_add_fetch(&writes, 1, __ATOMIC_SEQ_CST))) {
        errno = EIO;
        return -1;
    }
    const auto real = reinterpret_cast<WriteCall>(dlsym(RTLD_NEXT, name));
    return real(fd, bytes, length, offset);
}

int failingFlush(const char* name, int fd)
{
    if (std::getenv("CHS_FAIL_FLUSH")) {
        errno = EIO;
        return -1;
    }
    const auto real = reinterpret_cast<FlushCall>(dlsym(RTLD_NEXT, name));
    return real(fd);
}
}

extern "C" {
ssize_t pwrite(int fd, const void* bytes, size_t length, off_t offset)
{
    return failingWrite("pwrite", fd, bytes, length, offset);
}

ssize_t pwrite64(int fd, const void* bytes, size_t length, off_t offset)
{
    return failingWrite("pwrite64", fd, bytes, length, offset);
}

int fdatasync(int fd)
{
    return failingFlush("fdatasync", fd);
}

int syncfs(int fd)
{
    return failingFlush("syncfs", fd);
}
}
