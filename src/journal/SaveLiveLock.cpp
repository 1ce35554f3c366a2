#include "journal/SaveLiveLock.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace chronoscribe {

namespace {
constexpr char liveName[] = "live";
// O_NONBLOCK: something other than a file under the name must not keep a
// reader waiting.
constexpr int fileFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;

// The byte of the save. An id no offset can name has no lock: no writer can
// have taken it either.
bool rangeOf(uint64_t id, struct flock* range)
{
    if (id >= uint64_t(std::numeric_limits<off_t>::max())) {
        errno = EOVERFLOW;
        return false;
    }
    *range = {};
    range->l_type = F_WRLCK;
    range->l_whence = SEEK_SET;
    range->l_start = off_t(id);
    range->l_len = 1;
    return true;
}
}

SaveLiveLock::~SaveLiveLock()
{
    release();
}

bool SaveLiveLock::take(int folderFd, uint64_t id)
{
    release();
    struct flock range {};
    if (!rangeOf(id, &range))
        return false;
    const int fd = ::openat(folderFd, liveName, O_RDWR | O_CREAT | fileFlags, 0600);
    if (fd < 0)
        return false;
    if (::fcntl(fd, F_OFD_SETLK, &range) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    m_fd = fd;
    return true;
}

// Closing the only descriptor of the open file drops its lock.
void SaveLiveLock::release()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

bool SaveLiveLock::held(int folderFd, const std::vector<uint64_t>& ids, std::vector<bool>* live)
{
    live->assign(ids.size(), false);
    // Opened even for no ids, so that the journal's check before a save finds
    // a name the save's lock could not be taken under.
    const int fd = ::openat(folderFd, liveName, O_RDONLY | fileFlags);
    if (fd < 0)
        return errno == ENOENT;
    bool asked = true;
    for (size_t i = 0; i < ids.size() && asked; ++i) {
        struct flock range {};
        if (!rangeOf(ids[i], &range))
            continue;
        asked = ::fcntl(fd, F_OFD_GETLK, &range) == 0;
        (*live)[i] = asked && range.l_type != F_UNLCK;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return asked;
}

} // namespace chronoscribe
