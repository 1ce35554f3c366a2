#pragma once

#include "formats/ContainerReader.h"

#include <QString>

#include <memory>

namespace chronoscribe {

// A container reader over an open file, by pread(2): nothing is mapped, so a
// file that another program shortens meanwhile gives a failed read, never a
// crash. The size is the one the file had when it was opened.
class FileContainerReader : public ContainerReader {
public:
    // nullptr when the file cannot be opened or is no regular file.
    static std::unique_ptr<FileContainerReader> open(const QString& path);
    ~FileContainerReader() override;
    FileContainerReader(const FileContainerReader&) = delete;
    FileContainerReader& operator=(const FileContainerReader&) = delete;

    uint64_t size() const override { return m_size; }
    bool readAt(uint64_t offset, void* buf, size_t len) const override;

private:
    FileContainerReader(int fd, uint64_t size) : m_fd(fd), m_size(size) {}

    int m_fd;
    uint64_t m_size;
};

} // namespace chronoscribe
