#pragma once

#include "formats/ContainerReader.h"

namespace chronoscribe {

// A container reader over bytes in memory that the caller keeps alive.
class MemoryContainerReader : public ContainerReader {
public:
    MemoryContainerReader(const void* data, uint64_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}
    explicit MemoryContainerReader(const QByteArray& bytes)
        : MemoryContainerReader(bytes.constData(), uint64_t(bytes.size()))
    {
    }

    uint64_t size() const override { return m_size; }
    bool readAt(uint64_t offset, void* buf, size_t len) const override;

private:
    const uint8_t* m_data;
    uint64_t m_size;
};

} // namespace chronoscribe
