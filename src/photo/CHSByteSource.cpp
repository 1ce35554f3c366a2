/*
 * Holds a growing prefix of a file, or a complete buffer, behind one interface. fromFile opens and
 * checks the file but reads none of its content; ensure then extends m_bytes from the descriptor
 * on demand. fromBytes leaves the descriptor at -1, since everything is already present. The
 * object owns its descriptor, so moves hand it over and the destructor closes it.
 */
#include "CHSByteSource.h"

#include "CHSError.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Metadata of most photos fits in the first few kilobytes; reading more only
// copies picture data for nothing, so reads start small and double.
constexpr uint64_t firstRead = 4 * 1024;
}

std::optional<CHSByteSource> CHSByteSource::fromFile(const QString& path, CHSError* error)
{
    auto fail = [&](const QString& reason) -> std::optional<CHSByteSource> {
        if (error)
            *error = CHSError(CHSError::Unreadable, reason);
        return std::nullopt;
    };
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const QString reason = S_ISDIR(st.st_mode) ? QStringLiteral("Is a directory") : QStringLiteral("Not a regular file");
        ::close(fd);
        return fail(reason);
    }
    if (st.st_size <= 0) {
        ::close(fd);
        return fail({});
    }
    CHSByteSource source;
    source.m_fd = fd;
    source.m_size = uint64_t(st.st_size);
    source.m_path = path;
    return source;
}

CHSByteSource CHSByteSource::fromBytes(QByteArray bytes)
{
    CHSByteSource source;
    source.m_size = uint64_t(bytes.size());
    source.m_bytes = std::move(bytes);
    return source;
}

CHSByteSource::CHSByteSource(CHSByteSource&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_size(other.m_size), m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    // Without this both objects would close the same descriptor number, which by then might belong
    // to another open file.
    other.m_fd = -1;
}

CHSByteSource& CHSByteSource::operator=(CHSByteSource&& other) noexcept
{
    // Swapping leaves this object's former descriptor in other, whose destructor closes it.
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_size, other.m_size);
    std::swap(m_fd, other.m_fd);
    std::swap(m_path, other.m_path);
    return *this;
}

CHSByteSource::~CHSByteSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CHSByteSource::ensure(uint64_t end)
{
    if (end > m_size)
        return false;
    if (end <= available())
        return true;
    if (m_fd < 0)
        return false;
    // The walk asks for a few bytes at a time: read ahead, twice as far each time.
    const uint64_t target = std::min(m_size, std::max({end, 2 * available(), firstRead}));
    // The read continues where the held bytes stop: with 4096 held and 5000 asked for, it fetches
    // up to 8192, or up to 6000 in a 6000-byte file.
    const uint64_t start = available();
    // Resizing may reallocate, so a pointer taken from data() earlier must be fetched again after
    // this call.
    m_bytes.resize(qsizetype(target));
    uint64_t got = start;
    while (got < target) {
        const ssize_t n = ::pread(m_fd, m_bytes.data() + got, size_t(target - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += uint64_t(n);
    }
    // Drops the tail that no read filled, so available() counts only bytes from the file.
    m_bytes.resize(qsizetype(got));
    if (got < target)
        m_size = got; // the file was shortened since it was opened
    return end <= got;
}
