/*
 * Opens a regular file, notes its size once and serves reads at given offsets within that size,
 * through a descriptor the object owns and closes.
 */
#include "formats/FileContainerReader.h"

#include "formats/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

std::unique_ptr<FileContainerReader> FileContainerReader::open(const QString& path)
{
    // Without O_NONBLOCK the open would wait on a FIFO that has no writer, before fstat could turn
    // it away.
    const int fd = ::open(FileNames::encode(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileContainerReader>(new FileContainerReader(fd, uint64_t(st.st_size)));
}

FileContainerReader::~FileContainerReader()
{
    ::close(m_fd);
}

bool FileContainerReader::readAt(uint64_t offset, void* buf, size_t len) const
{
    if (!contains(offset, len))
        return false;
    auto* out = static_cast<char*>(buf);
    // pread may give fewer bytes than asked, so the loop goes on from where it stopped.
    while (len > 0) {
        const ssize_t n = ::pread(m_fd, out, len, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // an error, or the file was shortened since it was opened
        out += n;
        offset += uint64_t(n);
        len -= size_t(n);
    }
    return true;
}

} // namespace chronoscribe
