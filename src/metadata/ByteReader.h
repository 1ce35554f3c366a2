#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace chronoscribe {

// Reads big-endian numbers from bounded bytes: a buffer in memory, or a file
// read where a reader asks (a TIFF of gigabytes is not held whole). Every
// read checks that the whole number lies inside the bytes: a read that would
// cross the end gives nothing and leaves the cursor where it was, so no
// caller can read past the data whatever offsets and counts a file claims.
class ByteReader {
public:
    // Bytes [position, position + length), or null when they cannot be read.
    // The pointer stays valid until the next fetch.
    using Fetch = std::function<const uint8_t*(uint64_t position, uint64_t length)>;

    ByteReader(const uint8_t* bytes, uint64_t size) : m_bytes(bytes), m_size(size) {}
    ByteReader(uint64_t size, Fetch fetch) : m_bytes(nullptr), m_size(size), m_fetch(std::move(fetch)) {}

    uint64_t size() const { return m_size; }
    bool contains(uint64_t position, uint64_t length) const
    {
        return position <= m_size && length <= m_size - position;
    }
    // The bytes [position, position + length) when they lie inside and can be
    // read, else null; valid until the next span.
    const uint8_t* span(uint64_t position, uint64_t length) const
    {
        if (!contains(position, length))
            return nullptr;
        if (m_bytes)
            return m_bytes + position;
        return m_fetch ? m_fetch(position, length) : nullptr;
    }

    std::optional<uint16_t> read16(uint64_t& cursor) const;
    std::optional<uint32_t> read32(uint64_t& cursor) const;

    static uint16_t swap16(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }
    static uint32_t swap32(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24); }

private:
    const uint8_t* m_bytes;
    uint64_t m_size;
    Fetch m_fetch;
};

} // namespace chronoscribe
