#include "disk/FileWriteLock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>

namespace chronoscribe {

namespace {
// A save holds the lock while it checks and writes a few spans of one file;
// far longer means a holder that is not a save.
constexpr auto patience = std::chrono::seconds(5);
constexpr auto pause = std::chrono::milliseconds(1);
}

bool FileWriteLock::take(int fd)
{
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &whole) == 0)
            return true;
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(pause);
    }
}

} // namespace chronoscribe
