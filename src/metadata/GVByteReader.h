#pragma once

#include <cstdint>
#include <optional>

// Reads big-endian numbers from a bounded buffer. Every read checks that the
// whole number lies inside the buffer: a read that would cross the end gives
// nothing and leaves the cursor where it was, so no caller can read past the
// data whatever offsets and counts a file claims.
class GVByteReader {
public:
    GVByteReader(const uint8_t* bytes, uint64_t size) : m_bytes(bytes), m_size(size) {}

    uint64_t size() const { return m_size; }
    const uint8_t* bytes() const { return m_bytes; }
    bool contains(uint64_t position, uint64_t length) const
    {
        return position <= m_size && length <= m_size - position;
    }

    std::optional<uint16_t> read16(uint64_t& cursor) const;
    std::optional<uint32_t> read32(uint64_t& cursor) const;

    static uint16_t swap16(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }
    static uint32_t swap32(uint32_t v)
    {
        return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
    }

private:
    const uint8_t* m_bytes;
    uint64_t m_size;
};
