#include "formats/ByteSource.h"

#include "formats/Error.h"
#include "formats/FileNames.h"

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
// The least a read asks for. The metadata of most photos (a JPEG's APP1 of
// at most 64 KiB, a raw's first directories, a movie's moov header) lies in
// the first window; a TIFF's directory and its small values usually lie
// together, so one window serves a whole directory. Copying 64 KiB costs
// far less than one more call, let alone a round trip to a file server.
constexpr uint64_t windowRead = 64 * 1024;

// The first read of the start of a file, where a JPEG's metadata ends
// within 16 KiB for nearly every camera: a whole window would copy four
// times the bytes for nothing. What lies further is read in whole windows.
constexpr uint64_t firstRead = 16 * 1024;

uint64_t roundUpToWindow(uint64_t end)
{
    return (end + windowRead - 1) / windowRead * windowRead;
}
}

std::optional<ByteSource> ByteSource::fromFile(const QString& path, Error* error)
{
    auto fail = [&](const QString& reason, int systemError) -> std::optional<ByteSource> {
        if (error)
            *error = Error(Error::Unreadable, reason, systemError);
        return std::nullopt;
    };
    const QByteArray name = FileNames::encode(path);
    // Opening a FIFO waits for a writer, and a device may wait for anything;
    // without blocking the open returns and fstat tells what the path is.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int openError = errno;
        // A socket cannot be opened at all (ENXIO); that it is no file is the
        // reason worth telling.
        struct stat st {};
        if (openError != ENOENT && ::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            return fail(QStringLiteral("Not a regular file"), Error::NotARegularFile);
        return fail(QString::fromLocal8Bit(std::strerror(openError)), openError);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int statError = errno;
        ::close(fd);
        return fail(QString::fromLocal8Bit(std::strerror(statError)), statError);
    }
    if (!S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return folder ? fail(QString::fromLocal8Bit(std::strerror(EISDIR)), EISDIR)
                      : fail(QStringLiteral("Not a regular file"), Error::NotARegularFile);
    }
    if (st.st_size <= 0) {
        ::close(fd);
        return fail({}, 0);
    }
    ByteSource source;
    source.m_fd = fd;
    source.m_size = uint64_t(st.st_size);
    source.m_path = path;
    return source;
}

ByteSource ByteSource::fromBytes(QByteArray bytes)
{
    ByteSource source;
    source.m_size = uint64_t(bytes.size());
    source.m_bytes = std::move(bytes);
    return source;
}

ByteSource::ByteSource(ByteSource&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_window(std::move(other.m_window)),
      m_copyWindow(std::move(other.m_copyWindow)), m_reads(other.m_reads), m_size(other.m_size), m_fd(other.m_fd),
      m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

ByteSource& ByteSource::operator=(ByteSource&& other) noexcept
{
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_window, other.m_window);
    std::swap(m_copyWindow, other.m_copyWindow);
    std::swap(m_reads, other.m_reads);
    std::swap(m_size, other.m_size);
    std::swap(m_fd, other.m_fd);
    std::swap(m_path, other.m_path);
    return *this;
}

ByteSource::~ByteSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// False when the file ends before length bytes; got says how many were read.
bool ByteSource::readFully(uint64_t position, uint8_t* buffer, uint64_t length, uint64_t* got)
{
    *got = 0;
    while (*got < length) {
        const ssize_t n = ::pread(m_fd, buffer + *got, size_t(length - *got), off_t(position + *got));
        ++m_reads;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        *got += uint64_t(n);
    }
    return *got == length;
}

bool ByteSource::ensure(uint64_t end)
{
    if (end > m_size)
        return false;
    if (end <= available())
        return true;
    if (m_fd < 0)
        return false;
    // The walk asks for a few bytes at a time: read ahead, whole windows and
    // twice as far each time, so a long run of segments costs few reads.
    const uint64_t target
        = std::min(m_size, available() == 0 && end <= firstRead ? firstRead
                                                                 : std::max(roundUpToWindow(end), 2 * available()));
    const uint64_t start = available();
    m_bytes.resize(qsizetype(target));
    uint64_t got = 0;
    readFully(start, reinterpret_cast<uint8_t*>(m_bytes.data()) + start, target - start, &got);
    m_bytes.resize(qsizetype(start + got));
    if (start + got < target)
        m_size = start + got; // the file was shortened since it was opened
    return end <= available();
}

// The walks of containers come back to the start of the file (a HEIF's
// item locations, a PNG's first chunks): once a start is held (the kind of
// a file is told from it), what begins within it or within the first window
// makes it longer instead of taking a window of its own. What is as large
// as a window is read for itself.
bool ByteSource::growsStart(uint64_t position, uint64_t length) const
{
    return m_fd >= 0 && available() > 0 && length < windowRead && (position <= available() || position < windowRead);
}

// Reads bytes [position, position + length) into the window: from the
// window boundary below, a window's length at least. False when they do not
// lie whole in the file as it is now.
bool ByteSource::fill(Window& window, uint64_t position, uint64_t length)
{
    if (m_fd < 0)
        return false;
    // Never into the start already held.
    const uint64_t start = std::max(position / windowRead * windowRead, std::min(position, available()));
    const uint64_t wanted = std::min(m_size, std::max(position + length, start + windowRead)) - start;
    window.bytes.resize(size_t(wanted));
    window.start = start;
    uint64_t got = 0;
    readFully(start, window.bytes.data(), wanted, &got);
    window.bytes.resize(size_t(got));
    if (got < wanted)
        m_size = start + got; // the file was shortened since it was opened
    return window.holds(position, length);
}

const uint8_t* ByteSource::span(uint64_t position, uint64_t length)
{
    if (position > m_size || length > m_size - position)
        return nullptr;
    if (position + length <= available())
        return data() + position;
    if (growsStart(position, length))
        return ensure(position + length) ? data() + position : nullptr;
    if (m_copyWindow.holds(position, length))
        return m_copyWindow.bytes.data() + (position - m_copyWindow.start);
    if (!m_window.holds(position, length) && !fill(m_window, position, length))
        return nullptr;
    return m_window.bytes.data() + (position - m_window.start);
}

uint64_t ByteSource::readAt(uint64_t position, void* buffer, uint64_t length)
{
    if (position >= m_size || length == 0)
        return 0;
    length = std::min(length, m_size - position);
    if (position + length <= available() || (growsStart(position, length) && ensure(position + length))) {
        std::memcpy(buffer, data() + position, size_t(length));
        return length;
    }
    if (m_fd < 0) {
        if (position >= available())
            return 0;
        const uint64_t held = std::min(length, available() - position);
        std::memcpy(buffer, data() + position, size_t(held));
        return held;
    }
    for (const Window* window : {&m_window, &m_copyWindow}) {
        if (window->holds(position, length)) {
            std::memcpy(buffer, window->bytes.data() + (position - window->start), size_t(length));
            return length;
        }
    }
    // A box header, a chunk's length: read the window around it. What is
    // larger than a window is read straight into the caller's buffer.
    if (length < windowRead) {
        fill(m_copyWindow, position, length);
        // The window starts at or before position; a file shortened meanwhile
        // leaves less of it.
        const uint64_t windowEnd = m_copyWindow.start + m_copyWindow.bytes.size();
        const uint64_t held = windowEnd > position ? std::min(length, windowEnd - position) : 0;
        if (held)
            std::memcpy(buffer, m_copyWindow.bytes.data() + (position - m_copyWindow.start), size_t(held));
        return held;
    }
    uint64_t got = 0;
    readFully(position, static_cast<uint8_t*>(buffer), length, &got);
    return got;
}

} // namespace chronoscribe
