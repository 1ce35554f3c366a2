// A disk that fails on purpose, for the command-line tool's tests: loaded
// with LD_PRELOAD, it makes the writes and flushes that the environment names
// fail with EIO, as a failing disk reports them, and passes every other call
// to the C library.
//
//   CHS_FAIL_PWRITE=2,3   the 2nd and 3rd pwrite of the process fail
//   CHS_FAIL_PWRITE=all   every pwrite fails
//   CHS_FAIL_FLUSH=1      every fdatasync and syncfs fails
//   CHS_FAIL_SYNCFS=1     every syncfs fails (a batch's one flush of a filesystem)
//   CHS_KILL_PWRITE=40    the process is killed (SIGKILL) before its 40th pwrite
//   CHS_FAIL_JOURNAL_FLUSH=2  the journal's 2nd fdatasync and every later one fail
//   CHS_KILL_CALL=5       the process is killed before its 5th pwrite, fdatasync
//                         or renameat2 of photos and their folders, so that a
//                         rewrite is cut before each write, its flush, its
//                         rename and its folder's flush
//   CHS_KILL_MOVE=3       killed before the 3rd renameat2 or flush of a folder
//                         (the moves of names after dates)
//
// The save journal under $XDG_STATE_HOME is otherwise the disk that does not
// fail: its writes and flushes are neither counted nor failed, so that the
// numbers name the photos' own writes.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>

// unistd.h is left out: its declarations of the calls defined here differ
// from one C library version to the next.
namespace {
int writes;
int journalFlushes;
int calls;

void killBeforeCall()
{
    const char* at = getenv("CHS_KILL_CALL");
    if (at && std::atoi(at) == __atomic_add_fetch(&calls, 1, __ATOMIC_SEQ_CST))
        std::raise(SIGKILL);
}
int moves;

// The renames and folder flushes of the photos' folders, counted together.
void countMove()
{
    const char* at = getenv("CHS_KILL_MOVE");
    if (at && __atomic_add_fetch(&moves, 1, __ATOMIC_SEQ_CST) == std::atoi(at))
        std::raise(SIGKILL);
}

bool isFolder(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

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

extern "C" ssize_t readlink(const char* path, char* into, size_t length);

bool isJournal(int fd)
{
    const char* state = getenv("XDG_STATE_HOME");
    if (!state || !*state)
        return false;
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = 0;
    return std::strncmp(target, state, std::strlen(state)) == 0;
}

bool killedAt(int number)
{
    const char* at = getenv("CHS_KILL_PWRITE");
    return at && std::atoi(at) == number;
}

using WriteCall = ssize_t (*)(int, const void*, size_t, off_t);
using FlushCall = int (*)(int);

ssize_t failingWrite(const char* name, int fd, const void* bytes, size_t length, off_t offset)
{
    const auto real = reinterpret_cast<WriteCall>(dlsym(RTLD_NEXT, name));
    if (isJournal(fd))
        return real(fd, bytes, length, offset);
    killBeforeCall();
    const int number = __atomic_add_fetch(&writes, 1, __ATOMIC_SEQ_CST);
    if (killedAt(number))
        std::raise(SIGKILL);
    if (writeFails(number)) {
        errno = EIO;
        return -1;
    }
    return real(fd, bytes, length, offset);
}

int failingFlush(const char* name, int fd)
{
    if (isFolder(fd) && !isJournal(fd))
        countMove();
    const char* journalFrom = std::getenv("CHS_FAIL_JOURNAL_FLUSH");
    if (journalFrom && isJournal(fd) && __atomic_add_fetch(&journalFlushes, 1, __ATOMIC_SEQ_CST) >= std::atoi(journalFrom)) {
        errno = EIO;
        return -1;
    }
    if (!isJournal(fd))
        killBeforeCall();
    const bool batchFlush = std::strcmp(name, "syncfs") == 0 && std::getenv("CHS_FAIL_SYNCFS");
    if ((std::getenv("CHS_FAIL_FLUSH") || batchFlush) && !isJournal(fd)) {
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

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    using RenameCall = int (*)(int, const char*, int, const char*, unsigned);
    if (!isJournal(toFolder))
        killBeforeCall();
    if (!isJournal(fromFolder))
        countMove();
    return reinterpret_cast<RenameCall>(dlsym(RTLD_NEXT, "renameat2"))(fromFolder, from, toFolder, to, flags);
}
}
