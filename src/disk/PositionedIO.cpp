/*
 * Loops over pread and pwrite, moving buffer and offset forward by what each call transferred. The
 * descriptor's own file position is neither used nor changed.
 */
#include "disk/PositionedIO.h"

#include <cerrno>
#include <unistd.h>

namespace chronoscribe {

bool PositionedIO::readAt(int fd, char* into, size_t length, uint64_t offset)
{
    size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, into + got, length - got, off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // End of file sets no errno, so an older error is cleared to keep the two apart.
            if (n == 0)
                errno = 0;
            return false;
        }
        got += size_t(n);
    }
    return true;
}

bool PositionedIO::writeAt(int fd, const char* from, size_t length, uint64_t offset)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd, from + done, length - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno either; the caller is given ENOSPC.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

} // namespace chronoscribe
